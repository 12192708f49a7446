/*
 * Checks os::utf8_character, which reads the first character of a byte view and returns its code
 * and its length in bytes. A well-formed sequence gives its code point and 1 to 4 bytes. Bytes
 * that start no character, and overlong forms, surrogates and codes past U+10FFFF, give the
 * replacement character over 1 byte. A character cut short also gives the replacement character,
 * counted up to the byte that cut it, so that byte is read next.
 */
#include "os/utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// The expected code and the number of bytes the read consumes.
struct CharacterCase {
    std::string_view text;
    char32_t code;
    std::size_t length;
};

class Utf8CharacterTest : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(Utf8CharacterTest, TextStartsWithOneCharacterOrWithBytesThatMakeNone) {
    const CharacterCase& c = GetParam();
    // Only the first character is read; anything after it is ignored.
    const os::Utf8Character character = os::utf8_character(c.text);
    EXPECT_EQ(character.code, c.code);
    EXPECT_EQ(character.length, c.length);
}

// The replacement code returned for every unreadable start.
constexpr char32_t none = os::replacement_character;

// For example, with a cut-short character followed by A, the length is 2, so the next read starts
// at A; a lead byte followed by A gives 1.
INSTANTIATE_TEST_SUITE_P(
    Utf8, Utf8CharacterTest,
    ::testing::Values(CharacterCase{"A!", U'A', 1}, CharacterCase{"\x7f", 0x7f, 1},
                      CharacterCase{"\xc3\xa9t\xc3\xa9", U'é', 2},
                      CharacterCase{"\xc5\xbf", U'ſ', 2}, CharacterCase{"\xe2\x82\xac", U'€', 3},
                      CharacterCase{"\xf0\x9f\x98\x80", 0x1f600, 4},
                      CharacterCase{"\xf4\x8f\xbf\xbf", 0x10ffff, 4},
                      // bytes that start no character: one replacement each
                      CharacterCase{"\x80\x80", none, 1}, CharacterCase{"\xc0\xaf", none, 1},
                      CharacterCase{"\xf5\x80\x80\x80", none, 1},
                      // a character cut short counts once, up to the byte that cut it
                      CharacterCase{"\xe2\x82", none, 2},
                      CharacterCase{"\xe2\x82"
                                    "A",
                                    none, 2},
                      CharacterCase{"\xc3"
                                    "A",
                                    none, 1},
                      CharacterCase{"\xf0\x9f\x98", none, 3},
                      // overlong forms, surrogates and code points past U+10FFFF
                      CharacterCase{"\xe0\x80\xaf", none, 1},
                      CharacterCase{"\xed\xa0\x80", none, 1},
                      CharacterCase{"\xf4\x90\x80\x80", none, 1}));

}  // namespace
