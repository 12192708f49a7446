/*
 * Keeps a tic-tac-toe board as nine chars where a free box holds its own digit '1'–'9', so a box
 * counts as taken once any other char replaces that digit. newBoard writes the digits, and
 * isFreeBox and allBoxesTaken test for them. completedLines compares the boxes of each listed
 * line, and consoleBoard draws the grid beside a panel naming both players.
 */
#include "tictactoe/rules.h"

namespace {

// Each line as three boxes; the first is the box the other two are compared with.
constexpr int lines[lineCount][3] = {
    {1, 2, 3}, {1, 4, 7}, {5, 1, 9}, {5, 2, 8}, {5, 4, 6}, {5, 3, 7}, {9, 3, 6}, {9, 7, 8},
};

char digit(int box) { return static_cast<char>('0' + box); }

}  // namespace

Board newBoard() {
    Board board;
    for (int box = 1; box <= 9; ++box) board[box - 1] = digit(box);
    return board;
}

bool isFreeBox(const Board& board, int box) {
    // Boxes outside 1–9, such as 0 or 10, are reported as not free and are never indexed.
    return box >= 1 && box <= 9 && board[box - 1] == digit(box);
}

std::array<bool, lineCount> completedLines(const Board& board) {
    std::array<bool, lineCount> holds{};
    for (int i = 0; i < lineCount; ++i) {
        // A line with a free box never counts, since no other box can hold that box's digit. For
        // example, in line {5, 1, 9} with X in 5 and 1 and box 9 free, '9' is compared with 'X',
        // so the result is false.
        const char pivot = board[lines[i][0] - 1];
        holds[i] = board[lines[i][1] - 1] == pivot && board[lines[i][2] - 1] == pivot;
    }
    return holds;
}

bool allBoxesTaken(const Board& board) {
    for (int box = 1; box <= 9; ++box) {
        if (isFreeBox(board, box)) return false;
    }
    return true;
}

std::string consoleBoard(const Board& board, const char* name1, const char* name2) {
    const auto c = [&board](int box) { return std::string(1, board[box - 1]); };
    const std::string blankPanel = "\t\t|                 \t\n";
    // clang-format off
    return "\t     |     |     \t\t _________________________________\n"
           "\t   " + c(1) + " | " + c(2) + "   |   " + c(3) + blankPanel +
           "\t_____|_____|_____" "  " "\t\t|   " + name1 + " -> X\t\n"
           "\t     |     |     " "\t\t|          vs         \t\n"
           "\t   " + c(4) + " | " + c(5) + "   |   " + c(6) + "  " + blankPanel +
           "\t_____|_____|_____" + blankPanel +
           "\t     |     |     " "\t\t|   " + name2 + " -> O\t\n"
           "\t   " + c(7) + " | " + c(8) + "   |   " + c(9) + "  " + blankPanel +
           "\t     |     |     \t\t|_________________________________\n\n";
    // clang-format on
}
