// The fixed console screens: exact text, commands and where the counted pauses fall.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/tictactoe/tictactoe_test_support.h"
#include "tictactoe/loding.h"
#include "tictactoe/presents_intro.h"

namespace {

// Fixture that reads back the console capture of TicTacToeTest: its text and its named events,
// each event with e.at, the offset in the text at which it was recorded.
class TicTacToeScreensTest : public TicTacToeTest {
protected:
    // The output lines (with their line ends) written before each event of this name.
    std::vector<int> linesBefore(const std::string& name) const {
        std::vector<int> at;
        const std::string all = console.text();
        for (const ConsoleCapture::Event& e : console.events()) {
            // Counting the newlines before e.at gives the number of whole lines written before the
            // event; a line still open at that moment is not counted.
            if (e.name == name)
                at.push_back(static_cast<int>(std::count(all.begin(), all.begin() + e.at, '\n')));
        }
        return at;
    }
    // Output split at each form feed, which a clear leaves when output is redirected.
    std::vector<std::string> screens() const {
        // Starts with one part so that text before the first form feed has somewhere to go; a form
        // feed as the last byte leaves an empty last part.
        std::vector<std::string> parts(1);
        for (char c : console.text()) {
            if (c == '\f') {
                parts.emplace_back();
            } else {
                parts.back() += c;
            }
        }
        return parts;
    }
};

TEST_F(TicTacToeScreensTest, IntroSlidesTheCreditThreeTimesPerStep) {
    presentsIntro();
    // One blank count for each of the 15 steps. Frame i uses step i / 3, so frames 0 to 2 show 13
    // spaces and frames 3 to 5 show 15.
    const int blanks[] = {13, 15, 18, 20, 24, 28, 32, 36, 39, 36, 32, 28, 24, 19, 15};
    const std::vector<std::string> frames = screens();
    ASSERT_EQ(frames.size(), 46u);  // 45 frames, each cleared, and nothing after the last
    for (int i = 0; i < 45; ++i) {
        EXPECT_EQ(frames[i], "\n\n\n\n\n\n\n" + std::string(blanks[i / 3], ' ') +
                                 "Quorvel Yeld   Presents\n\n")
            << i;
    }
    EXPECT_EQ(frames[45], "");
    // Every event that is not a clear is a colour change. The fourteen of them fall between the
    // fifteen steps, the first one after frame 2.
    std::vector<std::string> colours;
    for (const std::string& e : console.eventNames()) {
        if (e != "cls") colours.push_back(e);
    }
    EXPECT_EQ(colours,
              (std::vector<std::string>{"color 1a", "color 2e", "color 3a", "color 4e", "color 5a",
                                        "color 6e", "color 7a", "color 8e", "color 9a", "color 0e",
                                        "color 5a", "color 7e", "color 3a", "color 2e"}));
    EXPECT_EQ(console.count("cls"), 45);
    EXPECT_EQ(console.eventNames()[3], "color 1a");  // after the first three frames
}

TEST_F(TicTacToeScreensTest, LoadingCounterShowsElevenFrames) {
    loding();
    const std::vector<std::string> frames = screens();
    ASSERT_EQ(frames.size(), 12u);
    const std::string stars(55, '*');
    const std::string blankLine = "          *" + std::string(55, ' ') + "*\n";
    for (int i = 0; i < 11; ++i) {
        const std::string counter = "          *:>:>:>:>:>:>:>:>:> LODING GAME " +
                                    std::to_string(10 * i) + " %  :<:<:<:<:<:<:<:<:<*";
        EXPECT_EQ(frames[i],
                  "          \n\n\n\n\n\n\n\n          ." + stars + ".\n" +
                      "          *           T I C  -        -  T E O                    *\n" +
                      "          *                     T A C                             *\n" +
                      blankLine + counter + "\n" + blankLine + "          '" + stars + "'\n")
            << i;
        // The percentage grows from one digit to three: the counter is 66 bytes at 0, 67 from 10
        // to 90, and 68 at 100.
        EXPECT_EQ(counter.size(), i == 0 ? 66u : i == 10 ? 68u : 67u);
    }
    std::vector<std::string> expected;
    // Each frame records two colour changes and then the clear that ends it, 33 events in all.
    for (int i = 0; i < 11; ++i) expected.insert(expected.end(), {"color 1b", "color 1c", "cls"});
    EXPECT_EQ(console.eventNames(), expected);
    // "color 1b" comes after the eight blank lines, before the box.
    EXPECT_EQ(linesBefore("color 1b").front(), 8);
}

TEST_F(TicTacToeScreensTest, InformationPageHasSevenLongPauses) {
    info();
    const std::string stars(79, '*');
    const std::string expected =
        stars + "\n*" + std::string(34, '>') + " WELCOME " + std::string(35, '<') + "\n*" +
        std::string(32, '>') + " Tic-Tac-Toe " + std::string(33, '<') +
        "\n*              Velmora Institute of Information Technology\n*\n*\n* This Game is Made "
        "By: \n*\n"
        "* Torvasen Quorvel Yeld             BS(CS) Department \n*\n"
        "* This game can be played b/w two players.\n*\n"
        "* Each time next player is allowed to enter (1-9) his choice.\n*\n"
        "* Each time the chart is displayed which tells about the empty or occupied box.\n*\n"
        "* Both players are required to enter their choices for the boxes.\n*\n"
        "* Neither of the players is allowed to enter multiple values for a single box.\n*\n"
        "* you can play any number of games you want to play.\n*\n" +
        stars + "\n";
    EXPECT_EQ(console.text(), expected);
    // Each long pause follows a pair of lines from the eighth on: 8, 10 and so on up to 20. The
    // size check below shows that nothing else is recorded.
    EXPECT_EQ(linesBefore("count 100000000"), (std::vector<int>{8, 10, 12, 14, 16, 18, 20}));
    EXPECT_EQ(console.events().size(), 7u);
}

TEST_F(TicTacToeScreensTest, WinnerBannerPausesAfterEachWriteFromTheThird) {
    winPlayer();
    const std::string equals = std::string(59, '=') + "|\n";
    const std::vector<std::string> writes = {
        "\n\n",
        equals,
        equals,
        std::string(21, '>') + " CONGRATULATIONS " + std::string(21, '<') + "|\n",
        ">>>>>>>>>>>>>> CONGRATULATIONS <<<< CONGRATULATIONS <<<<<<<|\n",
        ">>>> CONGRATULATIONS >>>>>>>>>>><<<<<<< CONGRATULATIONS <<<|\n",
        equals,
        equals,
        "\n\n",
        "   *******   *      *   *******   *-.    .-*   ***.\n",
        "   *         *      *   *     *   *  '   ' *   *   |\n",
        "   *         ********   *******   *   '-'  *   ***'\n",
        "   *         *      *   *     *   *        *   *\n",
        "   *******   *      *   *     *   *        *   *\n",
        std::string(50, '_') + "\n",
        std::string(50, '=') + "\n",
        "\n",
    };
    std::string all;
    std::vector<std::size_t> pauseAt;
    // A pause follows each write from index 2 to index 15. The first two writes and the closing
    // blank line get none, so there are 14 pauses in all.
    for (std::size_t i = 0; i < writes.size(); ++i) {
        all += writes[i];
        if (i >= 2 && i <= 15) pauseAt.push_back(all.size());
    }
    EXPECT_EQ(console.text(), all);
    std::vector<std::size_t> seen;
    for (const ConsoleCapture::Event& e : console.events()) {
        // Every event is the same counted pause, so only its offset tells one from another.
        EXPECT_EQ(e.name, "count 10000000");
        seen.push_back(e.at);
    }
    EXPECT_EQ(seen, pauseAt);
}

TEST_F(TicTacToeScreensTest, FarewellShowsTheNameFigureAndWaitsForAKey) {
    // Scripts one line of input for the farewell's closing wait for a key.
    console.script("\n");
    mySelf();
    const std::string all = console.text();
    std::string bangs;
    // Forty "!_" pairs and a closing "!" make 81 bytes before the newline.
    for (int i = 0; i < 40; ++i) bangs += "!_";
    bangs += "!\n";
    ASSERT_TRUE(all.starts_with(bangs + "\n Thanks For Playing \n\n\n" + std::string(21, ' ') +
                                "Hopes That you Enjoy \n\n\n" +
                                " THANKS To  QUORVEL  For Making Such A GOOD Game \n\n\n\n"));
    EXPECT_TRUE(all.ends_with(std::string(25, '_') +
                              "\n\n\n Press Enter to Exit \n\nPress any key to continue . . . \n"));

    // The figure: seven rows between the thanks and the underscores.
    const std::size_t from = all.find(" Game \n\n\n\n") + 10;
    const std::size_t to = all.find(std::string(25, '_'));
    std::vector<std::string> rows;
    std::string row;
    // Splits the figure at each newline. Bytes after the last newline before the underscores would
    // form no row, so the count of seven also checks that every row ends its line.
    for (std::size_t i = from; i < to; ++i) {
        if (all[i] == '\n') {
            rows.push_back(row);
            row.clear();
        } else {
            row += all[i];
        }
    }
    const std::size_t lengths[] = {26, 25, 25, 26, 26, 25, 26};
    ASSERT_EQ(rows.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(rows[i].size(), lengths[i]) << i;
        // Rows hold only stars and spaces, except row 3, whose first other byte is at index 9.
        EXPECT_EQ(rows[i].find_first_not_of("* "), i == 3 ? 9u : std::string::npos) << rows[i];
    }
    EXPECT_EQ(rows[3].substr(8, 7), " UORVEL");
    // Row 3's letters end at index 14, with only spaces after them.
    EXPECT_EQ(rows[3].find_last_not_of(' '), 14u);

    // Ten counted pauses, and the wait for a key, recorded as PAUSE, must come last.
    EXPECT_EQ(console.count("count 10000000"), 10);
    EXPECT_EQ(console.eventNames().back(), "PAUSE");
    // A pause after the thanks, the two greetings and each row of the figure.
    std::vector<int> linesAtPause;
    for (const ConsoleCapture::Event& e : console.events()) {
        if (e.name != "PAUSE")
            linesAtPause.push_back(
                static_cast<int>(std::count(all.begin(), all.begin() + e.at, '\n')));
    }
    // Blocks of four lines end at 4, 8 and 12; then each of the seven figure rows adds one line
    // per pause, giving 13 to 19.
    EXPECT_EQ(linesAtPause, (std::vector<int>{4, 8, 12, 13, 14, 15, 16, 17, 18, 19}));
}

}  // namespace
