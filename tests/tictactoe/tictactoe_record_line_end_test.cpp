// The record's lines end as text files end them on the platform, as the game's text-mode
// writes on Windows left them.
#include <string>

#include "tests/tictactoe/tictactoe_test_support.h"
#include "tictactoe/file_handling.h"

namespace {

using namespace std::string_literals;

#ifdef _WIN32
const std::string lineEnd = "\r\n";
#else
const std::string lineEnd = "\n";
#endif

class TicTacToeRecordLineEndTest : public TicTacToeTest {};

TEST_F(TicTacToeRecordLineEndTest, EntriesEndTheirLinesAsTextFilesDo) {
    writeRecord("");
    file(10, 10, "Ann", "Bob");
    EXPECT_EQ(readRecord(), "\0\0Ann 10"s + lineEnd + "\0Bob 10"s + lineEnd + "\0"s);

    // The next run lists that entry with "\n" line ends and puts its own behind it.
    console.clearText();
    file(0, 20, "Cy", "Di");
    EXPECT_NE(console.text().find("Previously Played Games Record is\nAnn 10\n\0Bob 10\n\0"s),
              std::string::npos);
    EXPECT_EQ(readRecord(), "\0\0Ann 10"s + lineEnd + "\0Bob 10"s + lineEnd + "\0Cy 20"s + lineEnd +
                                "\0Di 0"s + lineEnd + "\0"s);
}

}  // namespace
