/*
 * Turns main's arguments into a window scale or an exit status for the program to end with at
 * once. The first of --help or --version writes to out and returns status 0, and the first
 * argument that cannot be taken writes one line to err through refuse and returns status 2; either
 * way the arguments after it are not read. --scale takes its number as the next argument or after
 * "=", and read_scale checks it, so "--scale 2", "--scale=2" and "--scale=0" are all taken.
 */
#include "command_line/command_line.h"

#include <charconv>
#include <ostream>
#include <string>

#include "console/shown_text.h"
#include "project_version.h"

namespace console {

namespace {

// Every program on Windows takes "/?" for its help; on Linux it is a path like any other.
#ifdef _WIN32
constexpr bool slash_question_is_help = true;
#else
// Elsewhere "/?" is refused as an unexpected argument, like any other word not starting with '-'.
constexpr bool slash_question_is_help = false;
#endif

void write_help(const ProgramText& program, std::ostream& out) {
    out << "Usage: " << program.name << " [OPTION]...\n"
        << program.about << '\n'
        << "Options:\n"
           "  --scale N    show the windows N times larger (1 to 4; 0: the desktop's scale)\n"
           "  --help       show this help and exit\n"
           "  --version    show the version and exit\n";
}

// The factors the kit can show a window at, 1 to 4, or 0 for the desktop's; anything else is
// no scale.
std::optional<int> read_scale(std::string_view text) {
    int scale = 0;
    const char* const end = text.data() + text.size();
    // from_chars must use up the whole text, so "", "2x", "+2" and "-1" are refused, while "03"
    // reads as 3.
    const auto [stop, error] = std::from_chars(text.data(), end, scale);
    // The range check turns 5 or -1 away after a clean read.
    if (error != std::errc{} || stop != end || scale < 0 || scale > 4) return std::nullopt;
    return scale;
}

CommandLine refuse(const ProgramText& program, const std::string& problem, std::ostream& err) {
    err << program.name << ": " << problem << "; try '" << program.name << " --help'\n";
    // window_scale is left 0 on a refusal, since the program ends with status 2 and never uses it.
    return {.window_scale = 0, .exit_status = 2};
}

}  // namespace

CommandLine parse_command_line(const ProgramText& program, std::span<const char* const> argv,
                               std::ostream& out, std::ostream& err) {
    CommandLine result;
    // Starts at 1 because argv[0] is the program's name.
    for (std::size_t i = 1; i < argv.size(); ++i) {
        const std::string_view argument = argv[i];
        std::string_view scale;
        if (argument == "--help" || (slash_question_is_help && argument == "/?")) {
            write_help(program, out);
            return {.window_scale = 0, .exit_status = 0};
        } else if (argument == "--version") {
            out << program.name << ' ' << project_version << '\n';
            return {.window_scale = 0, .exit_status = 0};
        } else if (argument == "--scale" && i + 1 < argv.size()) {
            // The next argument is the number whatever it looks like: "--scale --help" reads
            // "--help" as the scale and refuses it.
            scale = argv[++i];
        } else if (argument == "--scale") {
            return refuse(program, "--scale needs a number from 0 to 4", err);
        } else if (argument.starts_with("--scale=")) {
            // The first '=' is the one after "--scale", so "--scale=" leaves an empty text, which
            // read_scale refuses.
            scale = argument.substr(argument.find('=') + 1);
        } else if (argument.starts_with('-')) {
            return refuse(program, "unknown option '" + shown_text(argument) + "'", err);
        } else {
            return refuse(program, "unexpected argument '" + shown_text(argument) + "'", err);
        }
        const std::optional<int> factor = read_scale(scale);
        if (!factor) {
            return refuse(program,
                          "--scale takes a number from 0 to 4, not '" + shown_text(scale) + "'",
                          err);
        }
        // A later --scale replaces an earlier one: "--scale 2 --scale=3" gives 3.
        result.window_scale = *factor;
    }
    // With no arguments, window_scale is 0 and exit_status empty.
    return result;
}

}  // namespace console
