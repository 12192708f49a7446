// The console's input reader: lines handed out as they come, in pieces of bounded size, and the
// rest of a line dropped on request, however long that line is.
#include <gtest/gtest.h>

#include <istream>
#include <iterator>
#include <sstream>
#include <string>

#include "line_reader.h"

namespace {

const std::string longLine(1 << 20, 'x');  // far longer than a piece

std::string rest(console::LineReader& reader) {
    return {std::istreambuf_iterator<char>(&reader), {}};
}

TEST(ConsoleLineReader, ALongLineIsHeldOnePieceAtATime) {
    std::stringbuf source(longLine + "\nBob\n");
    console::LineReader reader(&source);
    std::string heard;
    reader.on_line([&](std::string_view piece) { heard += piece; });
    ASSERT_EQ(reader.sgetc(), 'x');
    EXPECT_LE(reader.in_avail(), 4096);
    EXPECT_EQ(rest(reader), longLine + "\nBob\n");
    EXPECT_EQ(heard, longLine + "\nBob\n");  // the echo record hears every byte once
}

TEST(ConsoleLineReader, DiscardDropsTheRestOfTheLineBegunAndNoMore) {
    struct Case {
        const char* what;
        std::string input;
        int read_first;  // characters taken before the discard
        std::string left;
    };
    const Case cases[] = {
        {"rest of a long line", "ab" + longLine + "\nBob\n", 1, "Bob\n"},
        {"long line, only its end left", longLine + "\nBob\n", static_cast<int>(longLine.size()),
         "Bob\n"},
        {"line end left", "Ann\nBob\n", 3, "Bob\n"},
        {"whole line read", "Ann\nBob\n", 4, "Bob\n"},
        {"nothing read yet", longLine + "\nBob\n", 0, longLine + "\nBob\n"},
        {"long last line without a line end", "a" + longLine, 1, ""},
    };
    for (const Case& c : cases) {
        std::stringbuf source(c.input);
        console::LineReader reader(&source);
        for (int i = 0; i < c.read_first; ++i) reader.sbumpc();
        reader.discard_line();
        EXPECT_EQ(rest(reader), c.left) << c.what;
    }
}

TEST(ConsoleLineReader, TheSourceEndIsReportedEachTimeItIsReached) {
    std::stringbuf source("Ann");
    console::LineReader reader(&source);
    int ends = 0;
    reader.on_end([&] { ++ends; });
    EXPECT_EQ(rest(reader), "Ann");
    EXPECT_EQ(ends, 1);
    reader.discard_line();  // the line had ended with the input: nothing more is read
    EXPECT_EQ(reader.sgetc(), std::char_traits<char>::eof());
    EXPECT_EQ(ends, 2);
}

}  // namespace
