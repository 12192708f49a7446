// Whole runs of the game in-process: scripted console, headless board window, "b.txt".
#include <filesystem>
#include <string>
#include <vector>

#include "kit/graphics.h"
#include "tests/support/scripted_user.h"
#include "tests/support/text_file.h"
#include "tests/tictactoe/tictactoe_test_support.h"
#include "tictactoe/board_window.h"
#include "tictactoe/play_tic_tac_toe.h"

namespace {

using namespace std::string_literals;

const std::string moveMessage = "\n\n\aThe Box value is already entered.\n\tEnter Again!!!\a";
const std::string again = "Would you like to play again? (y or n)\n";
const std::string draw = "\n\n !!! The Match Is DRAW !!!\n\n";
const std::string champ = "   *******   *      *   *******   *-.    .-*   ***.\n";

// Games of the scripts below, as the moves typed (X first).
const std::string annWinsTopRow = "1 4 2 5 3";
const std::string bobWinsMiddleRow = "1 4 2 5 9 6";
const std::string drawnGame = "1 2 3 5 8 4 6 9 7";
const std::string cornersThenCentre = "1 2 3 4 7 6 9 8 5";  // X completes both diagonals
const std::string leftColumnLast = "1 2 3 5 4 6 8 9 7";     // X wins with the ninth box

class TicTacToeGameTest : public TicTacToeTest {
protected:
    void SetUp() override {
        TicTacToeTest::SetUp();
        ScriptedUser::type("k");  // closes the "Look" window
        writeRecord("");
    }

    // A key for the pause after the opening screens, the names, then the lines given.
    int play(const std::string& name1, const std::string& name2,
             const std::vector<std::string>& lines) {
        std::string all = "\n" + name1 + "\n" + name2 + "\n";
        for (const std::string& line : lines) all += line + "\n";
        console.script(all);
        return playTicTacToe();
    }

    // Console text from the names on; the opening screens are checked on their own.
    std::string afterNames() const {
        const std::string all = console.text();
        return all.substr(all.find("Enter The Name Of Player 1"));
    }

    static bool darkGrayAt(int x, int y) { return getpixel(x, y) == converttorgb(DARKGRAY); }
    static bool strikeLineShown(int index) {
        const int* s = Graphics::strikeLines[index];
        const int midX = (s[0] + s[2]) / 2;
        const int midY = (s[1] + s[3]) / 2;
        const bool middle = darkGrayAt(midX, midY - 1) || darkGrayAt(midX, midY) ||
                            darkGrayAt(midX, midY + 1);
        return darkGrayAt(s[0], s[1]) && middle && darkGrayAt(s[2], s[3]);
    }
    // Where each of the five winner lines starts in the whole output, and where it ends.
    std::vector<std::size_t> winnerLineBounds(const std::string& name, bool ends) const {
        const std::string lines[] = {".*\n", " *\n", " *  " + name + "  Won The Game \n", " *\n",
                                     "***\n"};
        std::size_t at = console.text().find(".*\n *\n *  " + name);
        std::vector<std::size_t> bounds;
        for (const std::string& line : lines) {
            if (!ends) bounds.push_back(at);
            at += line.size();
            if (ends) bounds.push_back(at);
        }
        return bounds;
    }
    std::vector<std::size_t> shortPauses() const {
        std::vector<std::size_t> at;
        for (const ConsoleCapture::Event& e : console.events()) {
            if (e.name == "count 10000000") at.push_back(e.at);
        }
        return at;
    }
    static int strikeLinesShown() {
        int n = 0;
        for (int i = 0; i < 8; ++i) n += strikeLineShown(i);
        return n;
    }

    ScriptedUser user;
};

TEST_F(TicTacToeGameTest, OpeningShowsTheNoticeWindowThenTheScreensInOrder) {
    console.script("");
    EXPECT_EQ(playTicTacToe(), 0);
    // The notice window was the first window, and it was closed for the first board window.
    const kit::testing::WindowInfo board = kit::testing::window();
    EXPECT_EQ(board.opened, 2);
    EXPECT_EQ(board.title, "Windows BGI");
    std::vector<std::string> opening = console.eventNames();
    opening.resize(1 + 59 + 1 + 33 + 1 + 7 + 2);
    EXPECT_EQ(opening[0], "color 0c");
    EXPECT_EQ(opening[60], "color 1a");
    EXPECT_EQ(opening[94], "color 1e");
    EXPECT_EQ(opening[102], "PAUSE");
    EXPECT_EQ(opening[103], "cls");
    const std::string names =
        "\n\n\n" + std::string(79, '*') + "\n" + std::string(79, '*') + "\n\n";
    EXPECT_NE(console.text().find("\f" + names + "Enter The Name Of Player 1\n\n\n" + names +
                                  "Enter The Name Of Player 2\n\n"),
              std::string::npos);
}

TEST_F(TicTacToeGameTest, NoticeWindowIsLookAt400By100) {
    kit::testing::use_headless();  // no key yet: the user looks at the window first
    user.attach();
    user.then([] {
        const kit::testing::WindowInfo look = kit::testing::window();
        EXPECT_EQ(look.title, "Look");
        EXPECT_EQ(look.width, 500);
        EXPECT_EQ(look.height, 400);
        EXPECT_EQ(look.left, 400);
        EXPECT_EQ(look.top, 100);
        // White text on black at (10, 200) in the default font.
        bool white = false;
        for (int x = 10; x < 420 && !white; ++x) {
            for (int y = 200; y < 208; ++y) white = white || getpixel(x, y) == converttorgb(WHITE);
        }
        EXPECT_TRUE(white);
        kit::testing::press_key('k');
    });
    console.script("");
    EXPECT_EQ(playTicTacToe(), 0);
}

TEST_F(TicTacToeGameTest, FirstPlayerWinsTheTopRow) {
    EXPECT_EQ(play("Ann", "Bob", {annWinsTopRow, "n"}), 0);
    const std::string all = afterNames();
    EXPECT_EQ(occurrences(all, champ), 1);
    EXPECT_EQ(occurrences(all, draw), 0);
    EXPECT_NE(all.find(".*\n *\n *  Ann  Won The Game \n *\n***\n\n\n" + again), std::string::npos);
    // The banner's 14 short pauses, one before each of the five winner lines, the farewell's 10.
    const std::vector<std::size_t> pauses = shortPauses();
    ASSERT_EQ(pauses.size(), 14u + 5u + 10u);
    EXPECT_EQ(std::vector<std::size_t>(pauses.begin() + 14, pauses.begin() + 19),
              winnerLineBounds("Ann", false));

    EXPECT_EQ(readRecord(), textFileBytes("\0\0Ann 10\n\0Bob 0\n\0"s));
    EXPECT_TRUE(strikeLineShown(0));
    EXPECT_EQ(strikeLinesShown(), 1);
}

TEST_F(TicTacToeGameTest, SecondPlayerWinsTheMiddleRow) {
    play("Ann", "Bob", {bobWinsMiddleRow, "n"});
    EXPECT_NE(console.text().find(".*\n *\n *  Bob  Won The Game \n *\n***\n\n\n" + again),
              std::string::npos);
    // For the second player the pause follows each winner line.
    const std::vector<std::size_t> pauses = shortPauses();
    ASSERT_EQ(pauses.size(), 14u + 5u + 10u);
    EXPECT_EQ(std::vector<std::size_t>(pauses.begin() + 14, pauses.begin() + 19),
              winnerLineBounds("Bob", true));
    EXPECT_EQ(readRecord(), textFileBytes("\0\0Ann 0\n\0Bob 10\n\0"s));
    EXPECT_TRUE(strikeLineShown(4));
    EXPECT_EQ(strikeLinesShown(), 1);
}

TEST_F(TicTacToeGameTest, DrawShowsOnlyTheDrawMessage) {
    play("Ann", "Bob", {drawnGame, "n"});
    const std::string all = afterNames();
    EXPECT_NE(all.find("It is  Ann's turn.\n" + draw + again), std::string::npos);
    EXPECT_EQ(occurrences(all, champ), 0);
    EXPECT_EQ(occurrences(all, "Won The Game"), 0);
    EXPECT_EQ(console.count("count 10000000"), 10);  // the farewell's only
    EXPECT_EQ(readRecord(), textFileBytes("\0\0Ann 0\n\0Bob 0\n\0"s));
    EXPECT_EQ(strikeLinesShown(), 0);
}

TEST_F(TicTacToeGameTest, MoveCompletingTwoLinesIsOneWin) {
    play("Ann", "Bob", {cornersThenCentre, "n"});
    const std::string all = afterNames();
    EXPECT_EQ(occurrences(all, champ), 1);
    EXPECT_EQ(occurrences(all, draw), 0);
    EXPECT_EQ(readRecord(), textFileBytes("\0\0Ann 10\n\0Bob 0\n\0"s));
    EXPECT_TRUE(strikeLineShown(2));
    EXPECT_TRUE(strikeLineShown(5));
    EXPECT_EQ(strikeLinesShown(), 2);
}

TEST_F(TicTacToeGameTest, WinWithTheNinthBoxIsNoDraw) {
    play("Ann", "Bob", {leftColumnLast, "n"});
    const std::string all = afterNames();
    EXPECT_EQ(occurrences(all, draw), 0);
    EXPECT_NE(all.find(" *  Ann  Won The Game \n"), std::string::npos);
    EXPECT_TRUE(strikeLineShown(1));
}

TEST_F(TicTacToeGameTest, BoardShowsThePositionBeforeEachMoveAndMarksAreDarkGray) {
    play("Ann", "Bob", {annWinsTopRow, "n"});
    const std::string all = afterNames();
    // Five turns, each on a cleared console with the board; the final position is not written.
    EXPECT_EQ(occurrences(all, "\f\n\nLET us Play a Game\n\n" + std::string(32, '_') +
                                   "\n\n\n\n\n\n\t     |"),
              5);
    EXPECT_NE(all.find("\t   X | X   |   3\t\t|"), std::string::npos);
    EXPECT_EQ(all.find("\t   X | X   |   X"), std::string::npos);
    EXPECT_NE(all.find("\t     |     |     \t\t|" + std::string(33, '_') +
                       "\n\n\n\n\n\nIt is  Bob's turn.\n"),
              std::string::npos);

    for (int box : {1, 2, 3}) {
        const int* c = Graphics::crossCorners[box - 1];
        EXPECT_TRUE(darkGrayAt(c[0], c[1]) && darkGrayAt(c[2], c[3]) && darkGrayAt(c[0], c[3]) &&
                    darkGrayAt(c[2], c[1]))
            << "cross in box " << box;
    }
    for (int box : {4, 5}) {
        const int* centre = Graphics::circleCentres[box - 1];
        EXPECT_TRUE(darkGrayAt(centre[0] + 35, centre[1]) &&
                    darkGrayAt(centre[0], centre[1] - 35) &&
                    darkGrayAt(centre[0] - 35, centre[1]) && darkGrayAt(centre[0], centre[1] + 35))
            << "circle in box " << box;
    }
    EXPECT_FALSE(darkGrayAt(Graphics::circleCentres[6][0] + 35,
                            Graphics::circleCentres[6][1]));  // box 7 stayed free
}

TEST_F(TicTacToeGameTest, MovesTypedAheadOnOneLine) {
    play("Ann", "Bob", {"5 7", "1 3 9", "n"});
    const std::string all = afterNames();
    EXPECT_EQ(occurrences(all, moveMessage), 0);
    EXPECT_NE(all.find("\t   4 | X   |   6  \t"), std::string::npos);
    EXPECT_NE(all.find("\t   O | 8   |   9  \t"), std::string::npos);
    EXPECT_EQ(readRecord(), textFileBytes("\0\0Ann 10\n\0Bob 0\n\0"s));
}

TEST_F(TicTacToeGameTest, TakenBoxesAndNumbersOutsideOneToNineAreRefused) {
    play("Ann", "Bob", {"1", "1", "0", "10", "-3", "4 2 5 3", "n"});
    const std::string all = afterNames();
    EXPECT_EQ(occurrences(all, moveMessage), 4);
    // The prompt is not written again: Bob's first turn shows once, followed by the four messages.
    EXPECT_NE(all.find("It is  Bob's turn.\n" + moveMessage + moveMessage + moveMessage +
                       moveMessage + "\f"),
              std::string::npos);
    EXPECT_EQ(readRecord(), textFileBytes("\0\0Ann 10\n\0Bob 0\n\0"s));
}

TEST_F(TicTacToeGameTest, PlayingAgainOpensANewWindowAndTheFirstPlayerOpens) {
    // At the first clear of the second game, its new window lacks the first game's cross in box 1.
    bool checked = false;
    bool secondBoardEmpty = false;
    console.watch([&](std::string_view name) {
        if (name != "cls" || checked || kit::testing::window().opened != 3) return;
        checked = true;
        secondBoardEmpty = !darkGrayAt(Graphics::crossCorners[0][0], Graphics::crossCorners[0][1]);
    });
    play("Ann", "Bob", {bobWinsMiddleRow, "Y", annWinsTopRow, "y", drawnGame, "n"});
    EXPECT_EQ(kit::testing::window().opened, 4);
    EXPECT_TRUE(secondBoardEmpty);
    const std::string all = afterNames();
    EXPECT_EQ(occurrences(all, again), 3);
    // Each game starts with Ann, whoever won the one before.
    EXPECT_EQ(occurrences(all, "\n\n\n" + again), 2);  // after the two wins
    const std::size_t secondGame = all.find(again) + again.size();
    EXPECT_EQ(all.find("It is  ", secondGame), all.find("It is  Ann's turn.", secondGame));
}

TEST_F(TicTacToeGameTest, PointsAddUpOverAllGamesOfARun) {
    play("Ann", "Bob",
         {annWinsTopRow, "y", bobWinsMiddleRow, "y", drawnGame, "y", cornersThenCentre, "n"});
    EXPECT_EQ(readRecord(), textFileBytes("\0\0Ann 20\n\0Bob 10\n\0"s));
    EXPECT_EQ(
        occurrences(afterNames(), "Previously Played Games Record is\n" + std::string(500, '\0')),
        1);
}

TEST_F(TicTacToeGameTest, AnyAnswerButYEndsTheSeries) {
    play("Ann", "Bob", {annWinsTopRow, "yes", annWinsTopRow, "x"});
    EXPECT_EQ(occurrences(afterNames(), again), 2);  // "yes" plays again; "x" ends the series
    EXPECT_EQ(readRecord(), textFileBytes("\0\0Ann 20\n\0Bob 0\n\0"s));
}

TEST_F(TicTacToeGameTest, LongNamesAreCutAfterNineteenCharacters) {
    // The rest of the first name is discarded; that of the second is read as a move.
    play("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", {annWinsTopRow, "n"});
    const std::string all = afterNames();
    EXPECT_NE(all.find("It is  ABCDEFGHIJKLMNOPQRS's turn."), std::string::npos);
    EXPECT_NE(all.find("It is  abcdefghijklmnopqrs's turn."), std::string::npos);
    EXPECT_EQ(occurrences(all, moveMessage), 1);
    EXPECT_EQ(readRecord(),
              textFileBytes("\0\0ABCDEFGHIJKLMNOPQRS 10\n\0abcdefghijklmnopqrs 0\n\0"s));
}

TEST_F(TicTacToeGameTest, LongNamesAreNeverCutInsideACharacter) {
    // Eleven two-byte and seven three-byte characters: a cut at 19 bytes would split one.
    const auto repeat = [](const std::string& character, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += character;
        return text;
    };
    const std::string e = "\xC3\xA9";
    const std::string euro = "\xE2\x82\xAC";
    play(repeat(e, 11), repeat(euro, 7), {annWinsTopRow, "n"});
    const std::string all = afterNames();
    EXPECT_NE(all.find("It is  " + repeat(e, 9) + "'s turn."), std::string::npos);
    EXPECT_NE(all.find("It is  " + repeat(euro, 6) + "'s turn."), std::string::npos);
    EXPECT_NE(all.find("\t\t|   " + repeat(e, 9) + " -> X\t\n"), std::string::npos);
    EXPECT_NE(all.find("\t\t|   " + repeat(euro, 6) + " -> O\t\n"), std::string::npos);
    EXPECT_EQ(occurrences(all, moveMessage), 1);  // the rest of the second name, read as a move
    EXPECT_EQ(readRecord(),
              textFileBytes("\0\0"s + repeat(e, 9) + " 10\n\0"s + repeat(euro, 6) + " 0\n\0"s));
}

TEST_F(TicTacToeGameTest, LongLinesAreReadAsShortOnes) {
    // Lines longer than the console holds at a time: the names keep their first 19 bytes; the
    // rest of the first is discarded, that of the second read as a move; a long number and long
    // text get one message each, and a move behind long white space is taken.
    const std::string tail(100'000, 'x');
    const std::string spaces(100'000, ' ');
    play("Ann" + tail, "Bob" + tail,
         {std::string(100'000, '9'), tail + " 5", spaces + annWinsTopRow, "n"});
    const std::string all = afterNames();
    EXPECT_EQ(occurrences(all, moveMessage), 3);
    const std::string sixteen = tail.substr(0, 16);
    EXPECT_EQ(readRecord(),
              textFileBytes("\0\0Ann"s + sixteen + " 10\n\0Bob"s + sixteen + " 0\n\0"s));
}

TEST_F(TicTacToeGameTest, NamesKeepNoControlCharacters) {
    // A clipboard write and a title change typed as names reach neither the console nor "b.txt";
    // the controls take none of the 19 bytes.
    play("\x1b]52;;aGk=\a" + std::string(12, 'a'), "\x1b]0;title\a\x1b[2JBob",
         {annWinsTopRow, "n"});
    const std::string all = afterNames();
    EXPECT_EQ(all.find('\x1b'), std::string::npos);
    EXPECT_NE(all.find("It is  ]52;;aGk=aaaaaaaaaa's turn."), std::string::npos);
    EXPECT_NE(all.find("It is  ]0;title[2JBob's turn."), std::string::npos);
    EXPECT_EQ(readRecord(), textFileBytes("\0\0]52;;aGk=aaaaaaaaaa 10\n\0]0;title[2JBob 0\n\0"s));
}

// Input the stream cannot convert.

TEST_F(TicTacToeGameTest, TextThatIsNoNumberGetsOneMessageAndANewRead) {
    play("Ann", "Bob", {"five 6", "99999999999", "1 4", "x2", "2 5 3", "n"});
    EXPECT_EQ(occurrences(afterNames(), moveMessage), 3);  // "five 6", the huge number, "x2"
    EXPECT_EQ(readRecord(), textFileBytes("\0\0Ann 10\n\0Bob 0\n\0"s));
}

TEST_F(TicTacToeGameTest, EndOfInputEndsTheSeriesLikeADeclinedGame) {
    // Mid-game: the points won so far are kept and the farewell comes.
    EXPECT_EQ(play("Ann", "Bob", {annWinsTopRow, "y", "1 2"}), 0);
    const std::string all = afterNames();
    EXPECT_EQ(readRecord(), textFileBytes("\0\0Ann 10\n\0Bob 0\n\0"s));
    EXPECT_TRUE(all.ends_with("\n Press Enter to Exit \n\nPress any key to continue . . . \n"));
    EXPECT_EQ(console.eventNames().back(), "PAUSE");
    EXPECT_EQ(occurrences(all, moveMessage), 0);
}

TEST_F(TicTacToeGameTest, EndOfInputAtThePlayAgainQuestion) {
    EXPECT_EQ(play("Ann", "Bob", {annWinsTopRow}), 0);
    EXPECT_EQ(readRecord(), textFileBytes("\0\0Ann 10\n\0Bob 0\n\0"s));
}

TEST_F(TicTacToeGameTest, NoInputAtAllEndsTheRun) {
    console.script("");
    EXPECT_EQ(playTicTacToe(), 0);
    EXPECT_EQ(readRecord(), textFileBytes("\0\0 0\n\0 0\n\0"s));
    EXPECT_TRUE(console.text().ends_with("Press any key to continue . . . \n"));
}

TEST_F(TicTacToeGameTest, EmptyNameLineGivesAnEmptyName) {
    play("", "Bob", {annWinsTopRow, "n"});
    const std::string all = afterNames();
    EXPECT_NE(all.find("It is  's turn."), std::string::npos);
    EXPECT_NE(all.find("It is  Bob's turn."), std::string::npos);
    EXPECT_EQ(occurrences(all, moveMessage), 0);
    EXPECT_EQ(readRecord(), textFileBytes("\0\0 10\n\0Bob 0\n\0"s));
}

TEST_F(TicTacToeGameTest, ResultsAreKeptOnlyWhereTheRecordExists) {
    std::filesystem::remove("b.txt");
    play("Ann", "Bob", {annWinsTopRow, "n", "", ""});  // keys for the two record pauses
    EXPECT_FALSE(std::filesystem::exists("b.txt"));
    const std::string all = afterNames();
    EXPECT_NE(all.find("ERROR OPENING\n"), std::string::npos);
    EXPECT_TRUE(all.ends_with("Press any key to continue . . . \n"));
}

}  // namespace
