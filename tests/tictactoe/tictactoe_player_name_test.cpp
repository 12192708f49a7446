// A player's name as it is read: printable text only, at most 19 bytes, never part of a
// character; what it does not take stays in the input.
#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>

#include "tictactoe/player_name.h"

namespace {

// One-byte letters, so as(n) is exactly n bytes of name.
std::string as(int count) { return std::string(count, 'a'); }

// One call of readPlayerName on typed: the name it must write and the bytes it must leave unread.
struct Case {
    const char* what;
    std::string typed;
    std::string name;
    std::string left;  // what the input still holds afterwards
};

// Each case reads from a fresh stringbuf, so input left by one case never reaches the next.
void expectNames(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
        std::stringbuf in(c->typed);
        // readPlayerName must end name with a zero byte, because std::string(name) reads up to it;
        // the extra byte holds that zero.
        char name[nameBytes + 1];
        readPlayerName(in, name);
        EXPECT_EQ(std::string(name), c->name) << c->what;
        // Iterating &in continues where readPlayerName stopped, so this string is the unread rest,
        // up to the end of the buffer.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(&in), {}), c->left) << c->what;
    }
}

// Dropped bytes take no room: with three escapes ahead, the name still gets its full 19 bytes (the
// bracket and 18 letters), and "bc\n" stays unread. Once 19 bytes are kept, reading stops, so even
// a control byte after them stays in the input.
TEST(TicTacToePlayerName, ControlCharactersAreDroppedAndTakeNoRoom) {
    const std::string esc = "\x1b";
    // clang-format off
    const Case cases[] = {
        {"plain", "Ann\nBob\n", "Ann", "\nBob\n"},
        {"empty line", "\nBob\n", "", "\nBob\n"},
        {"end of input", "", "", ""},
        {"clipboard write", esc + "]52;;aGk=\a\n", "]52;;aGk=", "\n"},
        {"window title", esc + "]0;title\a\n", "]0;title", "\n"},
        {"colour change", esc + "[31mRed" + esc + "[0m", "[31mRed[0m", ""},
        {"zero byte, backspace, carriage return", std::string("A\0B\bC\r\n", 7), "ABC", "\n"},
        {"DEL", "Ann\x7f", "Ann", ""},
        {"tab stays", "Ann\tLee", "Ann\tLee", ""},
        {"C1 controls, NEL and CSI", "A\xC2\x85" "B\xC2\x9B" "C", "ABC", ""},
        {"first letter past C1 stays", "\xC2\xA0\xC2\xA9", "\xC2\xA0\xC2\xA9", ""},
        {"controls leave room for 19 bytes", esc + esc + esc + "[" + as(18) + "bc\n", "[" + as(18), "bc\n"},
        {"a control after 19 bytes stays in the line", as(19) + esc + "\n", as(19), esc + "\n"},
    };
    // clang-format on
    expectNames(std::begin(cases), std::end(cases));
}

// A malformed sequence is dropped, but the byte that broke it is kept: in "\xC3(" the lead byte
// goes and the bracket becomes the name. Overlong forms, surrogates and sequences past the highest
// code point are dropped in the same way.
TEST(TicTacToePlayerName, BytesThatAreNoUtf8AreDropped) {
    // clang-format off
    const Case cases[] = {
        {"bytes that are never UTF-8", "\xFF" "Ann\xFE", "Ann", ""},
        {"continuation without a lead", "\xA9" "Ann", "Ann", ""},
        {"lead byte without its continuation", "\xC3(", "(", ""},
        {"three-byte character broken off", "\xE2\x82" "Ann", "Ann", ""},
        {"overlong forms", "\xC0\x80\xC1\xBF\xE0\x80\x80\xF0\x80\x80\x80" "A", "A", ""},
        {"surrogate", "\xED\xA0\x80" "A", "A", ""},
        {"past U+10FFFF", "\xF4\x90\x80\x80\xF5\x80\x80\x80" "A", "A", ""},
        {"lone C1 byte", "\x9B" "31m", "31m", ""},
        {"highest code point stays", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF", ""},
    };
    // clang-format on
    expectNames(std::begin(cases), std::end(cases));
}

// A character that would cross byte 19 is not dropped but left whole in the input. For example, 18
// letters and a two-byte character give an 18-byte name, with both bytes and the 5 still unread. A
// broken lead byte at the full mark is likewise left in the input, not dropped.
TEST(TicTacToePlayerName, NineteenBytesNeverCutInsideACharacter) {
    const std::string e = "\xC3\xA9";              // two bytes
    const std::string euro = "\xE2\x82\xAC";       // three bytes
    const std::string smile = "\xF0\x9F\x98\x80";  // four bytes
    // clang-format off
    const Case cases[] = {
        {"ASCII of 19 bytes", as(19) + "\n", as(19), "\n"},
        {"ASCII of 25 bytes", as(25), as(19), as(6)},
        {"two-byte character across byte 19", as(18) + e + "5", as(18), e + "5"},
        {"eleven two-byte characters", e + e + e + e + e + e + e + e + e + e + e, e + e + e + e + e + e + e + e + e,
         e + e},
        {"two-byte character ending at byte 19", as(17) + e + "b", as(17) + e, "b"},
        {"three-byte character, one byte in", as(18) + euro, as(18), euro},
        {"three-byte character, two bytes in", as(17) + euro, as(17), euro},
        {"three-byte character ending at byte 19", as(16) + euro + euro, as(16) + euro, euro},
        {"four-byte character, one byte in", as(18) + smile, as(18), smile},
        {"four-byte character, three bytes in", as(16) + smile, as(16), smile},
        {"four-byte character ending at byte 19", as(15) + smile + "b", as(15) + smile, "b"},
        {"broken character where the name is full", as(18) + "\xC3" "b", as(18), "\xC3" "b"},
    };
    // clang-format on
    expectNames(std::begin(cases), std::end(cases));
}

}  // namespace
