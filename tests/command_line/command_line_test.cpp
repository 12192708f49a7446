// The options both programs take, read by the shared parser.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "command_line/command_line.h"
#include "project_version.h"

namespace {

// The program text that every case parses with; its about text must follow the usage line in the
// help.
const console::ProgramText program{.name = "phonebook", .about = "Keeps contacts.\n"};

// The parser's result together with everything it wrote to each stream.
struct Parsed {
    console::CommandLine result;
    std::string out, err;
};

// Puts a program path first, as argv[0], so the cases list only what a user types. The string
// streams let each case compare the output exactly.
Parsed parse(std::vector<const char*> arguments) {
    // The path never shows in messages, which use the program text's name "phonebook".
    arguments.insert(arguments.begin(), "/usr/bin/phonebook");
    std::ostringstream out, err;
    const console::CommandLine result = console::parse_command_line(program, arguments, out, err);
    return {.result = result, .out = out.str(), .err = err.str()};
}

struct Accepted {
    std::vector<const char*> arguments;
    int window_scale;
};

// The last --scale wins, as in "--scale 2 --scale=3" giving 3. 0 is accepted and equals no option.
// No exit status means the program goes on.
TEST(CommandLine, ScalesFromZeroToFourAreTakenAndNothingIsWritten) {
    const std::vector<Accepted> cases = {
        {{}, 0},
        {{"--scale", "1"}, 1},
        {{"--scale", "4"}, 4},
        {{"--scale=2"}, 2},
        {{"--scale", "2", "--scale=3"}, 3},
        {{"--scale", "0"}, 0},
        {{"--scale", "3", "--scale=0"}, 0},
    };
    for (const Accepted& c : cases) {
        const Parsed run = parse(c.arguments);
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        EXPECT_EQ(run.result.exit_status, std::nullopt);
        EXPECT_EQ(run.result.window_scale, c.window_scale);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
    }
}

struct Refused {
    std::vector<const char*> arguments;
    std::string problem;
};

// Every refusal gives status 2, one line "phonebook: <problem>; try 'phonebook --help'" and
// nothing on standard output.
TEST(CommandLine, AnythingElseIsOneLineOnStandardErrorAndStatusTwo) {
    // Cases include a missing value, values out of range, trailing letters, a 20-digit overflow
    // and an option taken as the value of --scale. Control characters in arguments, a two-byte
    // UTF-8 one included, are shown in caret form such as ^[ and ^G.
    const std::vector<Refused> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-h"}, "unknown option '-h'"},
        {{"contacts.txt"}, "unexpected argument 'contacts.txt'"},
        {{"--scale"}, "--scale needs a number from 0 to 4"},
        {{"--scale", "5"}, "--scale takes a number from 0 to 4, not '5'"},
        {{"--scale", "-1"}, "--scale takes a number from 0 to 4, not '-1'"},
        {{"--scale", "2x"}, "--scale takes a number from 0 to 4, not '2x'"},
        {{"--scale", "99999999999999999999"},
         "--scale takes a number from 0 to 4, not '99999999999999999999'"},
        {{"--scale="}, "--scale takes a number from 0 to 4, not ''"},
        {{"--scale", "--help"}, "--scale takes a number from 0 to 4, not '--help'"},
        {{"--scale", "/?"}, "--scale takes a number from 0 to 4, not '/?'"},
        {{"-?"}, "unknown option '-?'"},
        {{"--scale", "2", "--bogus"}, "unknown option '--bogus'"},
        // What the user typed is shown, never obeyed by their terminal.
        {{"--\x1b]2;owned\x07"}, "unknown option '--^[]2;owned^G'"},
        {{"--scale=\xc2\x9b"
          "2J"},
         "--scale takes a number from 0 to 4, not '^[[2J'"},
    };
    for (const Refused& c : cases) {
        const Parsed run = parse(c.arguments);
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        EXPECT_EQ(run.result.exit_status, 2);
        EXPECT_EQ(run.err, "phonebook: " + c.problem + "; try 'phonebook --help'\n");
        EXPECT_EQ(run.out, "");
    }
}

// --help wins wherever it stands, even before a bogus option, with status 0. The usage line comes
// first, then the about text, and every option is listed.
TEST(CommandLine, HelpShowsUsageAboutAndEveryOption) {
    for (const auto& arguments : std::vector<std::vector<const char*>>{
             {"--help"}, {"--help", "--bogus"}, {"--scale", "2", "--help"}}) {
        const Parsed run = parse(arguments);
        SCOPED_TRACE(testing::PrintToString(arguments));
        EXPECT_EQ(run.result.exit_status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(run.out.starts_with("Usage: phonebook [OPTION]...\nKeeps contacts.\n"))
            << run.out;
        for (const char* option : {"--scale N", "--help", "--version"}) {
            EXPECT_NE(run.out.find(option), std::string::npos) << option;
        }
    }
}

// Every program on Windows takes "/?" for its help; on Linux it is a path, which neither
// program takes.
TEST(CommandLine, SlashQuestionMarkIsTheHelpOnWindowsAlone) {
    // The plain --help text is the reference that "/?" must match exactly on Windows.
    const std::string help = parse({"--help"}).out;
    for (const auto& arguments :
         std::vector<std::vector<const char*>>{{"/?"}, {"--scale", "2", "/?"}, {"/?", "--bogus"}}) {
        const Parsed run = parse(arguments);
        SCOPED_TRACE(testing::PrintToString(arguments));
#ifdef _WIN32
        // On Windows "/?" gives the help wherever it stands, even before a bogus option.
        EXPECT_EQ(run.result.exit_status, 0);
        EXPECT_EQ(run.out, help);
        EXPECT_EQ(run.err, "");
#else
        // Elsewhere "/?" is an unexpected argument and is refused with status 2.
        EXPECT_EQ(run.result.exit_status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "phonebook: unexpected argument '/?'; try 'phonebook --help'\n");
#endif
    }
}

// --version prints "phonebook" and the project version, status 0, and ignores the bogus option
// after it.
TEST(CommandLine, VersionIsTheProjectsAndComesAlone) {
    const Parsed run = parse({"--version", "--bogus"});
    EXPECT_EQ(run.result.exit_status, 0);
    EXPECT_EQ(run.out, std::string("phonebook ") + project_version + "\n");
    EXPECT_EQ(run.err, "");
    // The version must be three dot-separated numbers, such as "1.2.3".
    EXPECT_TRUE(std::regex_match(project_version, std::regex(R"(\d+\.\d+\.\d+)")))
        << project_version;
}

}  // namespace
