// A terminal whose settings cannot be put back after a pause: the user is told, since the
// shell is left without echo or line editing.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "console/testing.h"
#include "kit/testing.h"

namespace {

TEST(ConsoleTerminal, AFailedRestoreOfTheTerminalIsSaid) {
    int errors[2];
    ASSERT_EQ(pipe(errors), 0);
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(errors[1], STDERR_FILENO);
        console::testing::detach();
        kit::testing::use_headless();
        console::run("pause");  // the terminal hangs up while it waits
        std::_Exit(0);
    }
    close(errors[1]);
    // The prompt shows once the pause waits in raw mode; then the terminal goes away.
    std::string seen;
    char chunk[256];
    while (seen.find("Press any key to continue . . . ") == std::string::npos) {
        const ssize_t got = read(master, chunk, sizeof chunk);
        ASSERT_GT(got, 0) << seen;
        seen.append(chunk, static_cast<std::size_t>(got));
    }
    close(master);
    std::string error;
    for (ssize_t got; (got = read(errors[0], chunk, sizeof chunk)) > 0;)
        error.append(chunk, static_cast<std::size_t>(got));
    close(errors[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The hang-up ends the program by its signal, after the restore.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP) << status;
    EXPECT_EQ(error,
              std::string(program_invocation_short_name) +
                  ": cannot restore the terminal's settings (type 'reset' to restore them)\n");
}

}  // namespace
