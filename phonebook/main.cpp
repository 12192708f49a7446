/*
 * Starts the phone book. It parses the command line, which may settle the run with an exit status,
 * scales the window when asked, opens the window and runs the menu, which never returns.
 */
#include <cstddef>
#include <iostream>

#include "command_line/command_line.h"
#include "kit/graphics.h"
#include "phonebook/gui.h"
#include "phonebook/menu.h"

namespace {

constexpr console::ProgramText phonebook{
    .name = "phonebook",
    .about =
        "A personal phone book in one window. The contacts are kept in the file\n"
        "\"Phone book.txt\" in the directory the program is started from.\n",
};

}  // namespace

int main(int argc, char** argv) {
    const console::CommandLine options = console::parse_command_line(
        phonebook, {argv, static_cast<std::size_t>(argc)}, std::cout, std::cerr);
    // A set status means the parser has already answered (help, version or a refused argument), so
    // no window opens.
    if (options.exit_status) return *options.exit_status;
    // 0 is what the parser gives without --scale, and it leaves the window at its default scale.
    if (options.window_scale != 0) setwindowscale(options.window_scale);
    g1.windows();
    runMenu();
}
