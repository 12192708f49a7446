// What the console repaints after a colour command: the part of its text the screen shows.
#include <gtest/gtest.h>

#include <string>

#include "screen_record.h"

namespace {

// Each case writes into a fresh record and asks what a screen of the given rows and columns shows:
// in "scrolled", five lines on three rows leave "3\n4\n5", and in "a wrapped line", 12 characters
// on 10 columns fill two rows, so "1" and "2" drop.
TEST(ConsoleScreenRecord, VisibleIsWhatFitsOnTheScreen) {
    struct Case {
        const char* name;
        std::string written;
        int rows;
        int columns;
        std::string visible;
    };
    const Case cases[] = {
        {"nothing written", "", 3, 10, ""},
        {"fits", "a\nb", 3, 10, "a\nb"},
        {"the cursor's empty line takes a row", "a\nb\nc\n", 3, 10, "b\nc\n"},
        {"scrolled", "1\n2\n3\n4\n5", 3, 10, "3\n4\n5"},
        {"a wrapped line takes two rows", "1\n2\n0123456789ab\nc", 3, 10, "0123456789ab\nc"},
        {"a line as wide as the screen takes one row", "1\n0123456789\nc", 3, 10,
         "1\n0123456789\nc"},
        {"a tab reaches the next stop", "1\n\tabc\nc", 3, 10, "\tabc\nc"},
        {"a UTF-8 character is one column", "1\n\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\nc", 3, 5,
         "1\n\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\nc"},
        {"bells and zero bytes are not written again", std::string("\aThe Box\a\n\0\0x", 13), 3, 10,
         "The Box\nx"},
        {"the cursor's line shows though it overfills the screen", "1\n" + std::string(40, 'z'), 3,
         10, std::string(40, 'z')},
    };
    for (const Case& c : cases) {
        // A bound of 1024 is larger than any case's text, so only the rows and columns decide what
        // shows.
        console::ScreenRecord record(1024);
        record.add(c.written);
        EXPECT_EQ(record.visible(c.rows, c.columns), c.visible) << c.name;
    }
}

TEST(ConsoleScreenRecord, KeepsOnlyTheNewestLinesWithinItsBound) {
    console::ScreenRecord record(100);
    // 1000 lines of nine or ten bytes each far exceed the 100-byte bound.
    for (int line = 0; line < 1000; ++line) record.add("line " + std::to_string(line) + "\n");
    const std::string kept = record.visible(1000, 80);
    EXPECT_LE(kept.size(), 100u);
    EXPECT_TRUE(kept.starts_with("line ")) << kept;  // whole lines were dropped
    EXPECT_TRUE(kept.ends_with("line 998\nline 999\n")) << kept;
    // The final line end leaves the cursor on an empty line that takes the second row.
    EXPECT_EQ(record.visible(2, 80), "line 999\n");

    record.clear();
    EXPECT_EQ(record.visible(2, 80), "");
}

}  // namespace
