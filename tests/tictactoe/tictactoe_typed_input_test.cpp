// Moves and play-again answers as they are read: what each read gives and what it leaves.
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "tictactoe/typed_input.h"

namespace {

std::string left(std::stringbuf& in) { return {std::istreambuf_iterator<char>(&in), {}}; }

TEST(TicTacToeTypedInput, MovesAreWholeNumbersAndTextIsDroppedWithItsLine) {
    struct Case {
        const char* typed;
        std::optional<int> move;
        const char* left;
    };
    const Case cases[] = {
        {"5 7\n", 5, " 7\n"},          // moves typed ahead stay
        {"\n \t\v\f\r 3\n", 3, "\n"},  // white space and line ends skipped
        {"+4", 4, ""},
        {"-3\n", -3, "\n"},
        {"5x\n", 5, "x\n"},  // the text after the digits is the next read's
        {"007", 7, ""},
        {"2147483647\n", INT_MAX, "\n"},
        {"-2147483648\n", INT_MIN, "\n"},
        {"five 6\n7\n", 0, "7\n"},  // no number: its line goes
        {"x2\n", 0, ""},
        {"-x 1\n", 0, ""},
        {"2147483648 1\n2\n", 0, "2\n"},  // too large for an int
        {"-2147483649\n", 0, ""},
        {"99999999999999999999999999\n", 0, ""},
        {"abc", 0, ""},  // no number, then the end of the input
        {"", std::nullopt, ""},
        {" \n\n", std::nullopt, ""},
        {"-", std::nullopt, ""},  // a number broken off by the end of the input
        {"99999999999", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        std::stringbuf in(c.typed);
        EXPECT_EQ(readMove(in), c.move) << '"' << c.typed << '"';
        EXPECT_EQ(left(in), c.left) << '"' << c.typed << '"';
    }
}

TEST(TicTacToeTypedInput, OnlyYPlaysAgain) {
    struct Case {
        const char* typed;
        bool again;
        const char* left;
    };
    const Case cases[] = {
        {"y\n", true, "\n"},  {"Y", true, ""},     {"\n \tyes\n", true, "es\n"},
        {"n\n", false, "\n"}, {"x", false, ""},    {"\xC3\xBF", false, "\xBF"},
        {"", false, ""},      {"\n\n", false, ""},
    };
    for (const Case& c : cases) {
        std::stringbuf in(c.typed);
        EXPECT_EQ(readPlayAgain(in), c.again) << '"' << c.typed << '"';
        EXPECT_EQ(left(in), c.left) << '"' << c.typed << '"';
    }
}

}  // namespace
