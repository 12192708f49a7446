// Line ends between a text file and the text in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "os/line_ends.h"

namespace {

int length(const std::string& text) { return static_cast<int>(text.size()); }

std::string joined(std::string text) {
    text.resize(static_cast<std::size_t>(os::join_line_ends(text.data(), length(text))));
    return text;
}

std::string split(const std::string& text) {
    std::string out(2 * text.size(), '?');
    out.resize(
        static_cast<std::size_t>(os::split_line_ends(text.data(), length(text), out.data())));
    return out;
}

// A file read as text sees "\n" for CR LF; a text written to a Windows file gets CR LF.
TEST(LineEnds, BetweenFileAndText) {
    struct Case {
        const char* what;
        std::string file;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"empty", "", ""},
        {"written on Linux", ".\n`Dentist/Work(123)\n}", ".\n`Dentist/Work(123)\n}"},
        {"CR LF", ".\r\n`A/B(1)\r\n}", ".\n`A/B(1)\n}"},
        {"lone CR kept", "a\rb\r", "a\rb\r"},
        {"CR before CR LF", "a\r\r\n", "a\r\n"},
        {"LF CR", "\n\r", "\n\r"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(joined(c.file), c.text) << c.what;
        // Saved on Windows and read back, every text stays as it was: its line ends stay single.
        EXPECT_EQ(joined(split(c.text)), c.text) << c.what;
    }
    EXPECT_EQ(split(".\n`A/B(1)\n}"), ".\r\n`A/B(1)\r\n}");
    EXPECT_EQ(split(std::string(3, '\n')), "\r\n\r\n\r\n");  // the largest a text can grow
}

}  // namespace
