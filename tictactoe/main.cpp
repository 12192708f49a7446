/*
 * Parses the command line and returns its exit status when the parser gives one. Otherwise it
 * applies any nonzero window scale and runs the game, whose status becomes the program's.
 */
#include <cstddef>
#include <iostream>

#include "command_line/command_line.h"
#include "kit/graphics.h"
#include "tictactoe/play_tic_tac_toe.h"

namespace {

constexpr console::ProgramText tictactoe{
    .name = "tictactoe",
    .about =
        "Tic-tac-toe for two players who type their moves on the console, with a board\n"
        "window. The results are added to the file \"b.txt\" in the directory the game\n"
        "is started from, when that file exists.\n",
};

}  // namespace

int main(int argc, char** argv) {
    const console::CommandLine options = console::parse_command_line(
        tictactoe, {argv, static_cast<std::size_t>(argc)}, std::cout, std::cerr);
    if (options.exit_status) return *options.exit_status;
    // A scale of 0 makes no setwindowscale call.
    if (options.window_scale != 0) setwindowscale(options.window_scale);
    return playTicTacToe();
}
