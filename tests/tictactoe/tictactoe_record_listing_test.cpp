// The listing of "b.txt" shows what the file holds and lets no control sequence in it reach
// the terminal.
#include <string>

#include "tests/tictactoe/tictactoe_test_support.h"
#include "tictactoe/file_handling.h"

namespace {

using namespace std::string_literals;

class TicTacToeRecordListingTest : public TicTacToeTest {};

TEST_F(TicTacToeRecordListingTest, ControlsInAHandMadeFileAreShownNotObeyed) {
    const std::string entries =
        "Ann 20\n\0"s
        "\x1b[2J\x1b[H\x1b[32mC:\\> \0"s  // clears the screen, a fake prompt
        "\x1b]52;c;cm0gLXJmIH4=\x07"
        "Eve\r99\r\n\0"s                  // the clipboard; a CR over the line
        "\x1b]2;title\x1b\\Bob\t10\n\0"s  // the window title
        "\xc2\x9b"
        "31mJos\xc3\xa9\x7f\n\0"s;    // CSI as one C1 character, DEL
    writeRecord("\x1b]"s + entries);  // the two leading bytes are never shown
    file(0, 0, "Cy", "Di");
    const std::string shown =
        "Ann 20\n\0"s
        "^[[2J^[[H^[[32mC:\\> \0"s
        "^[]52;c;cm0gLXJmIH4=^GEve^M99\n\0"s
        "^[]2;title^[\\Bob\t10\n\0"s
        "^[[31mJos\xc3\xa9^?\n\0"s;
    const std::size_t joined = entries.size() - 1;  // the CR of CR LF
    const std::string listing =
        "Previously Played Games Record is\n" + shown + std::string(500 - joined, '\0') + "\n\n";
    EXPECT_EQ(console.text(),
              "OPENED SUCESSFULLY\nRead SUCESSFULLY\n" + listing + "SUCESSFULLY WRITTEN \n");
}

}  // namespace
