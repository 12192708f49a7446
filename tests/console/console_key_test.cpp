// One key press is one key, whatever bytes the terminal sends for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internal.h"

namespace {

constexpr int gap = -2;  // the input stays quiet longer than the bytes of one key may

// Input as it arrives: bytes, and gaps that only a read without a time limit waits through.
struct Typing {
    std::vector<int> items;
    std::size_t at = 0;

    int next(int timeout_ms) {
        while (at < items.size() && items[at] == gap) {
            ++at;
            if (timeout_ms >= 0) return -1;
        }
        return at < items.size() ? items[at++] : -1;
    }
    std::string rest() const {
        std::string left;
        for (std::size_t i = at; i < items.size(); ++i) {
            if (items[i] != gap) left.push_back(static_cast<char>(items[i]));
        }
        return left;
    }
};

std::vector<int> bytes(const std::string& text) {
    return std::vector<int>(reinterpret_cast<const unsigned char*>(text.data()),
                            reinterpret_cast<const unsigned char*>(text.data()) + text.size());
}

TEST(ConsoleKey, ReadsTheBytesOfExactlyOneKey) {
    struct Case {
        const char* name;
        std::vector<int> typed;
        std::string key;
        std::string left;
    };
    const std::vector<int> escape_then_q{0x1b, gap, 'q'};
    const std::vector<int> late_key{gap, 'k', 'x'};
    const Case cases[] = {
        {"letter", bytes("kx"), "k", "x"},
        {"up arrow", bytes("\x1b[Ax"), "\x1b[A", "x"},
        {"F5", bytes("\x1b[15~x"), "\x1b[15~", "x"},
        {"control arrow", bytes("\x1b[1;5Cx"), "\x1b[1;5C", "x"},
        {"F1 in SS3 form", bytes("\x1bOPx"), "\x1bOP", "x"},
        {"F1 of the Linux console", bytes("\x1b[[Ax"), "\x1b[[A", "x"},
        {"Alt and a letter", bytes("\x1bqx"), "\x1bq", "x"},
        {"e acute", bytes("\xc3\xa9x"), "\xc3\xa9", "x"},
        {"euro sign", bytes("\xe2\x82\xacx"), "\xe2\x82\xac", "x"},
        {"four-byte character", bytes("\xf0\x9f\x98\x80x"), "\xf0\x9f\x98\x80", "x"},
        {"Escape alone, a key later", escape_then_q, "\x1b", "q"},
        {"a key long after the prompt", late_key, "k", "x"},
        {"sequence cut short", {0x1b, '[', '1', gap, 'x'}, "\x1b[1", "x"},
        {"end of input", {}, "", ""},
    };
    for (const Case& c : cases) {
        Typing typing{c.typed};
        EXPECT_EQ(console::detail::read_key([&](int timeout) { return typing.next(timeout); }),
                  c.key)
            << c.name;
        EXPECT_EQ(typing.rest(), c.left) << c.name;
    }
}

// On the Windows console a pause ends at a key going down, not at a modifier or a lock alone.
TEST(ConsoleKey, WindowsPauseTakesAKeyPressNotAModifier) {
    struct Case {
        const char* name;
        console::detail::ConsoleKeyEvent event;
        bool ends_pause;
    };
    const Case cases[] = {
        {"letter down", {true, 'A'}, true},
        {"letter up", {false, 'A'}, false},
        {"Enter", {true, 0x0d}, true},
        {"Escape", {true, 0x1b}, true},
        {"F1", {true, 0x70}, true},
        {"cursor up", {true, 0x26}, true},
        {"character without a key (pasted)", {true, 0}, true},
        {"Shift", {true, 0x10}, false},
        {"left Ctrl", {true, 0xa2}, false},
        {"Alt", {true, 0x12}, false},
        {"Caps Lock", {true, 0x14}, false},
        {"Windows key", {true, 0x5b}, false},
        {"Num Lock", {true, 0x90}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(console::detail::is_pause_key(c.event), c.ends_pause) << c.name;
}

}  // namespace
