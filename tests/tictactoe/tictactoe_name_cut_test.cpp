// Where a typed name is cut: at 19 bytes, backed up to the start of a character it would split.
#include <gtest/gtest.h>

#include <string>

#include "tictactoe/name_cut.h"

namespace {

// Builds count one-byte ASCII letters, so as(n) fills exactly n bytes ahead of whatever multibyte
// character a case puts after it.
std::string as(int count) { return std::string(count, 'a'); }

TEST(TicTacToeNameCut, NeverInsideACharacter) {
    const std::string e = "\xC3\xA9";          // two bytes
    const std::string euro = "\xE2\x82\xAC";   // three bytes
    const std::string smile = "\xF0\x9F\x98\x80";  // four bytes
    // One input and the byte count nameCut must return for it; the count never exceeds 19, and is
    // the whole length when the input is shorter.
    struct Case {
        const char* what;
        std::string typed;
        std::size_t kept;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"short", "Ann", 3},
        {"ASCII of 19 bytes", as(19), 19},
        {"ASCII of 25 bytes", as(25), 19},
        {"two-byte character across byte 19", as(18) + e, 18},
        {"eleven two-byte characters", e + e + e + e + e + e + e + e + e + e + e, 18},
        {"two-byte character ending at byte 19", as(17) + e + "b", 19},
        {"three-byte character, one byte in", as(18) + euro, 18},
        {"three-byte character, two bytes in", as(17) + euro, 17},
        {"three-byte character ending at byte 19", as(16) + euro + euro, 19},
        {"four-byte character, one byte in", as(18) + smile, 18},
        {"four-byte character, three bytes in", as(16) + smile, 16},
        {"four-byte character ending at byte 19", as(15) + smile + "b", 19},
        {"lead byte without its continuation", as(18) + "\xC3" + "b", 19},
        {"continuation bytes without a lead", as(17) + "\xA9\xA9\xA9", 19},
        {"continuation after a whole character", as(17) + e + "\xA9", 19},
        {"bytes that are never UTF-8", std::string(25, '\xFF'), 19},
        {"lead byte of an overlong form", as(18) + "\xC0\x80", 19},
    };
    // Each case is checked on its own and tagged with its name. For example, as(17) + euro is 20
    // bytes and byte 19 is the second of euro's three, so the cut backs up to 17. Stray or broken
    // bytes form no character to split, so those cases keep all 19.
    for (const Case& c : cases) EXPECT_EQ(nameCut(c.typed), c.kept) << c.what;
}

}  // namespace
