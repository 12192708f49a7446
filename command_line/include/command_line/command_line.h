// The options both programs take: --help, --version and --scale N.
#pragma once
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

namespace console {

struct ProgramText {
    std::string_view name;   // as typed on the command line, e.g. "phonebook"
    std::string_view about;  // the lines of --help between the usage line and the options
};

struct CommandLine {
    int window_scale = 0;            // 0 when --scale is not given
    std::optional<int> exit_status;  // set when the program is to end at once
};

// Reads main's argv, the program's name first. --help (on Windows also "/?") and --version
// write to out and end the program with status 0; anything else it cannot take writes one
// line to err and ends the program with status 2.
CommandLine parse_command_line(const ProgramText& program, std::span<const char* const> argv,
                               std::ostream& out, std::ostream& err);

}  // namespace console
