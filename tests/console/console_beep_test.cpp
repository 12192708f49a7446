// A tone on a machine without a sound device, in a child process of its own: the sound library
// is loaded fresh there and standard error can be read whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace {

constexpr char child_variable[] = "CONSOLE_BEEP_TEST_CHILD";

bool has_sound_card() {
    std::ifstream cards("/proc/asound/cards");
    const std::string text{std::istreambuf_iterator<char>(cards), {}};
    return cards && text.find("no soundcards") == std::string::npos;
}

// Runs this test again in a child with the variables given set (NAME=value) or unset (NAME);
// gives its standard error. The child has no display: a tone needs none, and with one
// libdbus's autolaunch leaves an allocation of its own that LeakSanitizer would report there.
std::string child_standard_error(const std::vector<std::string>& changes) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter =
        std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::vector<std::string> variables{std::string(child_variable) + "=1"};
    const auto changed = [&](std::string_view variable) {
        for (const std::string& change : changes) {
            const std::string name = change.substr(0, change.find('='));
            if (variable.starts_with(name + "=")) return true;
        }
        return variable.starts_with("DISPLAY=");
    };
    for (char** v = environ; *v != nullptr; ++v)
        if (!changed(*v)) variables.emplace_back(*v);
    for (const std::string& change : changes)
        if (change.find('=') != std::string::npos) variables.push_back(change);
    std::vector<char*> environment;
    for (std::string& v : variables) environment.push_back(v.data());
    environment.push_back(nullptr);
    char* const arguments[] = {program_invocation_name, const_cast<char*>(filter.c_str()), nullptr};

    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipe_ends[1], STDERR_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        close(pipe_ends[0]);
        execve("/proc/self/exe", arguments, environment.data());
        _exit(127);
    }
    close(pipe_ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
    return text;
}

TEST(ConsoleBeep, WithoutASoundDeviceTheProgramSaysSoInOneLineOnce) {
    if (std::getenv(child_variable) != nullptr) {
        Beep(440, 10);
        Beep(2500, 10);
        return;
    }
    if (has_sound_card()) GTEST_SKIP() << "this machine has a sound card";
    // SDL's ALSA driver, and its default one (PulseAudio first) without a home folder to use.
    const std::vector<std::string> environments[] = {
        {"SDL_AUDIODRIVER=alsa"},
        {"SDL_AUDIODRIVER", "HOME=/dev/null"},
        {"SDL_AUDIODRIVER", "HOME"},
    };
    for (const std::vector<std::string>& changes : environments) {
        SCOPED_TRACE(::testing::PrintToString(changes));
        EXPECT_EQ(child_standard_error(changes), std::string(program_invocation_short_name) +
                                                     ": no sound device; tones are silent\n");
    }
}

}  // namespace
