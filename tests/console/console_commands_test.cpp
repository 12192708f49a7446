// Console commands, pauses and input sync on attached streams, as the programs' tests use them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/testing.h"
#include "kit/testing.h"
#include "tests/support/console_capture.h"

namespace {

class ConsoleCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit::testing::use_headless();
        console::testing::skip_counting(false);  // the console's own pauses count here
    }

    ConsoleCapture console;
};

TEST_F(ConsoleCommandsTest, CommandsAreReportedInOrderAndOnlyClsWritesWhenRedirected) {
    console::run("cls");
    console::run("color 1e");
    console::run("dir");
    console::count_pause(1000);
    Beep(2500, 50);
    EXPECT_EQ(console.eventNames(),
              (std::vector<std::string>{"cls", "color 1e", "dir", "count 1000", "beep 2500 50"}));
    // Redirected output: a form feed for the clear, nothing for colours or unknown commands.
    EXPECT_EQ(console.text(), "\f");
    EXPECT_EQ(kit::testing::elapsed_ms(), 50);  // only the tone takes time off a terminal
}

TEST_F(ConsoleCommandsTest, PauseTakesOneCharacterAndEndsTheLine) {
    console.script("xy\n");
    console.output() << "before";
    console::run("PAUSE");
    EXPECT_EQ(console.text(), "beforePress any key to continue . . . \n");
    EXPECT_EQ(console::in().get(), 'y');
    console::run("pause");
    EXPECT_EQ(console.eventNames(), (std::vector<std::string>{"PAUSE", "pause"}));
}

TEST_F(ConsoleCommandsTest, PauseAtEndOfInputContinues) {
    console.script("");
    console::run("PAUSE");
    console::run("PAUSE");
    EXPECT_EQ(console.text(),
              "Press any key to continue . . . \nPress any key to continue . . . \n");
}

// sync_input discards the rest of the line already read, never a line not yet begun.
TEST_F(ConsoleCommandsTest, SyncDiscardsOnlyTheRestOfTheLineAlreadyRead) {
    struct Case {
        const char* input;
        int read_first;  // characters taken before the sync
        const char* left;
    };
    const Case cases[] = {
        {"Ann\nBob\n", 3, "Bob\n"},       // the line end after a name
        {"Ann Lee\nBob\n", 3, "Bob\n"},   // the rest of a long line
        {"\nBob\n", 1, "Bob\n"},          // a whole line was read: nothing more goes
        {"Ann\nBob\n", 0, "Ann\nBob\n"},  // nothing read yet
        {"Ann", 1, ""},                   // last line without a line end
        {"", 0, ""},                      // end of input: returns at once
    };
    for (const Case& c : cases) {
        console.script(c.input);
        for (int i = 0; i < c.read_first; ++i) console::in().get();
        console::sync_input();
        std::string left;
        std::getline(console::in(), left, '\0');
        EXPECT_EQ(left, c.left) << "input " << c.input << ", read " << c.read_first;
    }
}

TEST_F(ConsoleCommandsTest, SyncAfterAPeekDiscardsThatLine) {
    // An empty name line: the read stops at the line end, which the next sync discards.
    console.script("\nBob\n");
    char name[20] = {};
    console::in().get(name, sizeof name);
    EXPECT_TRUE(console::in().fail());
    console::in().clear();
    console::sync_input();
    console::in().get(name, sizeof name);
    EXPECT_STREQ(name, "Bob");
}

TEST_F(ConsoleCommandsTest, SkippedCountingIsStillReported) {
    console::testing::skip_counting(true);
    console::count_pause(100'000'000'000L);  // would take minutes if counted
    console::testing::skip_counting(false);
    console::count_pause(10'000);
    EXPECT_EQ(console.eventNames(),
              (std::vector<std::string>{"count 100000000000", "count 10000"}));
}

TEST_F(ConsoleCommandsTest, BeepTakesItsTimeOnTheVirtualClock) {
    Beep(2500, 50);
    Beep(0, 100);  // silence still takes the time
    Beep(440, 0);
    EXPECT_EQ(kit::testing::elapsed_ms(), 150);
    EXPECT_EQ(console.eventNames(),
              (std::vector<std::string>{"beep 2500 50", "beep 0 100", "beep 440 0"}));
}

}  // namespace
