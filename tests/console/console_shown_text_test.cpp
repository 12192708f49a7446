// Text from outside the program is shown with its controls made visible, never obeyed.
#include <gtest/gtest.h>

#include <string>

#include "console/shown_text.h"

namespace {

using namespace std::string_literals;

// Each case compares the shown text byte for byte; the s literals keep the zero bytes in the first
// case.
TEST(ShownText, ControlsAreWrittenVisiblyAndEverythingElseStays) {
    struct Case {
        const char* what;
        // C0 and DEL controls become a caret and the control's value XOR 0x40, e.g. 0x01 gives ^A
        // and 0x7f gives ^?; C1 controls as UTF-8 become ^[ and the value minus 0x40, so U+009B
        // gives ^[[.
        std::string text;
        // In "a broken lead", \xc3 stays as it is, and the 0x9b after \xe2 becomes U+FFFD rather
        // than acting as a CSI.
        std::string shown;
    };
    // clang-format off
    const Case cases[] = {
        {"entries: line ends, Tabs and zero bytes stay", "Ann\t20\n\0Bob 10\n\0"s, "Ann\t20\n\0Bob 10\n\0"s},
        {"clear screen", "\x1b[2J\x1b[H", "^[[2J^[[H"},
        {"OSC 52 to the clipboard, ended by BEL", "\x1b]52;c;cm0gLXJmIH4=\x07", "^[]52;c;cm0gLXJmIH4=^G"},
        {"a lone CR that would overwrite the line", "Ann 20\rEve 99", "Ann 20^MEve 99"},
        {"form feed, backspace, the first and last C0", "\f\b\x01\x1f", "^L^H^A^_"},
        {"DEL", "a\x7f", "a^?"},
        {"C1 as UTF-8: CSI, OSC, ST and U+0080", "\xc2\x9b" "2J\xc2\x9d" "0;x\xc2\x9c\xc2\x80", "^[[2J^[]0;x^[\\^[@"},
        {"C1 bytes outside UTF-8", "\x9b" "2J\x9d", "\xef\xbf\xbd" "2J\xef\xbf\xbd"},
        {"letters of every length stay", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80 \xc2\xa0",
         "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80 \xc2\xa0"},
        {"a broken lead does not hide the control after it", "\xc3\x1b" "c\xe2\x9bx", "\xc3^[c\xe2\xef\xbf\xbdx"},
        {"overlong, surrogate and past U+10FFFF are no characters", "\xc1\x9b\xed\xa0\x80\xf4\x90\x80\x80",
         "\xc1\xef\xbf\xbd\xed\xa0\xef\xbf\xbd\xf4\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        {"a character cut at the end", "Ann \xe2\x82", "Ann \xe2\xef\xbf\xbd"},
        {"Latin-1 letters stay as they are", "Jos\xe9", "Jos\xe9"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Tab, line feed and zero bytes pass unchanged, since the entries rely on them.
        EXPECT_EQ(console::shown_text(c.text), c.shown) << c.what;
    }
}

}  // namespace
