// The pure rules: free boxes, the eight lines in their test order, the draw, the board text.
#include <gtest/gtest.h>

#include <string>

#include "tictactoe/rules.h"

namespace {

// A board from nine characters, "X", "O" or a digit.
Board boardOf(const std::string& nine) {
    Board board;
    for (int i = 0; i < 9; ++i) board[i] = nine[i];
    return board;
}

TEST(TicTacToeRules, FreeBoxesAreTheNumbersOneToNineStillHoldingTheirDigit) {
    const Board board = boardOf("X23O56789");
    for (int box : {2, 3, 5, 9}) EXPECT_TRUE(isFreeBox(board, box)) << box;
    for (int box : {1, 4, 0, 10, -1, -2147483647 - 1, 2147483647})
        EXPECT_FALSE(isFreeBox(board, box)) << box;
    EXPECT_EQ(newBoard(), boardOf("123456789"));
}

TEST(TicTacToeRules, LinesAreReportedInTestOrder) {
    struct Case {
        const char* board;
        const char* holds;  // one character per line in test order
    };
    const Case cases[] = {
        {"XXX45O7O9", "10000000"},  // top row
        {"O23O56O89", "01000000"},  // left column
        {"X2O4X6O8X", "00100000"},  // diagonal 1-5-9
        {"1O34O67O9", "00010000"},  // middle column
        {"12XOOO78X", "00001000"},  // middle row
        {"12X4X6X89", "00000100"},  // diagonal 3-5-7
        {"12O45O78O", "00000010"},  // right column
        {"O23O56XXX", "00000001"},  // bottom row
        {"XOXOXOOXO", "00000000"},  // full board, no line
        {"XOXOXOXOX", "00100100"},  // both diagonals at once
        {"XXXOOXOOX", "10000010"},  // top row and right column at once
        {"123456789", "00000000"},
    };
    for (const Case& c : cases) {
        const auto lines = completedLines(boardOf(c.board));
        std::string holds;
        for (bool line : lines) holds += line ? '1' : '0';
        EXPECT_EQ(holds, c.holds) << c.board;
    }
}

TEST(TicTacToeRules, AllBoxesTakenOnlyWhenNoDigitIsLeft) {
    EXPECT_TRUE(allBoxesTaken(boardOf("XOXOXOOXO")));
    EXPECT_FALSE(allBoxesTaken(boardOf("XOXOXOOX9")));
    EXPECT_FALSE(allBoxesTaken(newBoard()));
}

TEST(TicTacToeRules, ConsoleBoardByteForByte) {
    const std::string underscores33(33, '_');
    const std::string panel = "\t\t|" + std::string(17, ' ') + "\t\n";
    const std::string expected =
        "\t     |     |     \t\t " + underscores33 + "\n" + "\t   X | 2   |   O" + panel +
        "\t_____|_____|_____  \t\t|   Ann Lee -> X\t\n" + "\t     |     |     \t\t|" +
        std::string(10, ' ') + "vs" + std::string(9, ' ') + "\t\n" + "\t   4 | X   |   6  " +
        panel + "\t_____|_____|_____" + panel + "\t     |     |     \t\t|   Bob -> O\t\n" +
        "\t   7 | 8   |   O  " + panel + "\t     |     |     \t\t|" + underscores33 + "\n\n";
    EXPECT_EQ(consoleBoard(boardOf("X2O4X678O"), "Ann Lee", "Bob"), expected);
}

}  // namespace
