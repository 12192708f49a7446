// The menu loop: each menu button leads to its action and back to a freshly drawn menu.

#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "phonebook/menu.h"
#include "tests/phonebook/gui_test_support.h"
#include "tests/support/scratch_dir.h"

namespace gui_test {
namespace {

constexpr int kMenuX = 145;
constexpr int kNewContactY = 225, kSearchY = 285, kDeleteAllY = 345, kDeleteOneY = 405,
              kCountY = 465, kHelpY = 525, kSoundsY = 585;

// Runs the loop in a scratch directory with the steps given: each time the program waits for
// input, the next step runs; when none is left the loop ends with InputExhausted.
class MenuLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        g1 = GUI();
        restart();
    }
    void TearDown() override {
        kit::testing::on_idle({});
        kit::testing::on_delay({});
    }

    // A new headless window, clock and input queues; g1 keeps its settings.
    void restart() {
        kit::testing::use_headless();
        g1.windows();
        kit::testing::on_idle([this] {
            if (steps_.empty()) return;
            std::function<void()> step = std::move(steps_.front());
            steps_.pop_front();
            step();
        });
    }

    void then(std::function<void()> step) { steps_.push_back(std::move(step)); }
    void thenClick(int x, int y) {
        then([x, y] { kit::testing::press_mouse(WM_LBUTTONDOWN, x, y); });
    }
    void thenType(const std::string& keys) {
        then([keys] {
            for (unsigned char c : keys) kit::testing::press_key(c);
        });
    }

    // Runs the loop until the steps are used up; false if they were not all taken.
    bool runSteps() {
        EXPECT_THROW(runMenu(), kit::testing::InputExhausted);
        return steps_.empty();
    }

    static void writeBook(const std::string& text) { std::ofstream("Phone book.txt") << text; }
    static std::string readBook() {
        std::ifstream in("Phone book.txt");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    ConsoleCapture console;

private:
    std::deque<std::function<void()>> steps_;
    ScratchDir scratch_;
};

TEST_F(MenuLoopTest, ClickBesideTheButtonsRedrawsFrameAndMenu) {
    then([] {
        setfillstyle(SOLID_FILL, RED);
        bar(0, 0, 1000, 700);
        kit::testing::press_mouse(WM_LBUTTONDOWN, 150, 255);
    });
    EXPECT_TRUE(runSteps());
    EXPECT_EQ(getpixel(2, 2), kBlue);
    EXPECT_EQ(getpixel(900, 10), kSky);
    EXPECT_EQ(getpixel(500, 300), kBlue);
    EXPECT_EQ(getpixel(12, 202), kLightGray);
    EXPECT_EQ(getpixel(10, 610), kWhite);
    EXPECT_EQ(kit::testing::elapsed_ms(), 0);
}

TEST_F(MenuLoopTest, HelpWritesItsTraceAndReturnsToTheMenu) {
    thenClick(kMenuX, kHelpY);
    then([] {
        EXPECT_GT(countPixels(20, 250, 600, 270, kWhite), 200);  // the help page waits
        kit::testing::press_mouse(WM_LBUTTONDOWN, 500, 550);
    });
    then([] { EXPECT_EQ(getpixel(12, 502), kLightGray); });  // the menu again
    EXPECT_TRUE(runSteps());
    EXPECT_EQ(console.out.str(), "\nIN HELP \n");
}

TEST_F(MenuLoopTest, DoubleClickOnHelpOpensItOnce) {
    then([] {
        kit::testing::press_mouse(WM_LBUTTONDOWN, kMenuX, kHelpY);
        kit::testing::press_mouse(WM_LBUTTONDBLCLK, kMenuX, kHelpY);
    });
    thenClick(500, 550);
    EXPECT_TRUE(runSteps());
    EXPECT_EQ(console.out.str(), "\nIN HELP \n");
}

TEST_F(MenuLoopTest, ClickDuringPressFeedbackIsTakenByTheNextWait) {
    // A second click on the menu column while the help page builds lies beside "MAIN MENU".
    kit::testing::on_delay([](int) { kit::testing::press_mouse(WM_LBUTTONDOWN, kMenuX, kSearchY); });
    thenClick(kMenuX, kHelpY);
    then([] {
        kit::testing::on_delay({});
        EXPECT_GT(countPixels(20, 250, 600, 270, kWhite), 200);  // still on the help page
    });
    EXPECT_TRUE(runSteps());
}

TEST_F(MenuLoopTest, SoundsSwitchesTheToneOfLaterPresses) {
    thenClick(kMenuX, kSoundsY);
    thenClick(500, 550);
    thenClick(kMenuX, kHelpY);
    thenClick(500, 550);
    EXPECT_TRUE(runSteps());
    EXPECT_EQ(g1.clickTone, 0);
    EXPECT_EQ(g1.enterTone, 0);
    std::vector<std::string> tones = console.tones();
    ASSERT_EQ(tones.size(), 4u);  // menu and page presses, before and after the switch
    EXPECT_EQ(tones[0], "beep 2500 50");
    EXPECT_EQ(tones[1], "beep 2500 50");
    EXPECT_EQ(tones[2], "beep 0 50");
    EXPECT_EQ(tones[3], "beep 0 50");
}

TEST_F(MenuLoopTest, EmptyStoreShowsNoRecordInsteadOfFormsAndConfirmation) {
    for (int y : {kSearchY, kDeleteAllY, kDeleteOneY, kCountY}) {
        SCOPED_TRACE(y);
        restart();
        console.out.str("");
        writeBook(".\n}");
        thenClick(kMenuX, y);
        then([] { EXPECT_EQ(getpixel(12, 202), kLightGray); });  // straight back to the menu
        EXPECT_TRUE(runSteps());
        EXPECT_EQ(kit::testing::elapsed_ms(), 250 + 3200);
        EXPECT_EQ(console.out.str(), "");
        EXPECT_EQ(readBook(), ".\n}");
    }
}

TEST_F(MenuLoopTest, DeleteAllAnsweredNoKeepsTheContacts) {
    const std::string book = "`Ann/work(123)\n}";
    writeBook(book);
    thenClick(kMenuX, kDeleteAllY);
    then([] {
        EXPECT_EQ(getpixel(260, 210), kRed);  // the confirmation box
        kit::testing::press_mouse(WM_LBUTTONDOWN, 630, 360);
    });
    then([] { EXPECT_EQ(getpixel(12, 202), kLightGray); });
    EXPECT_TRUE(runSteps());
    EXPECT_EQ(console.out.str(), "2\n");
    EXPECT_EQ(readBook(), book);
}

TEST_F(MenuLoopTest, DeleteAllAnsweredYesEmptiesTheStore) {
    writeBook("`Ann/work(123)\n`Bob/home(456)\n}");
    thenClick(kMenuX, kDeleteAllY);
    thenClick(290, 300);
    EXPECT_TRUE(runSteps());
    EXPECT_EQ(console.out.str(), "1\n");
    EXPECT_EQ(readBook(), ".\n}");
    EXPECT_EQ(kit::testing::elapsed_ms(), 250 + 250 + 3200);
}

TEST_F(MenuLoopTest, CountPageShowsTheNumberOfContacts) {
    writeBook("`Ann/work(123)\n`Bob/home(456)\n`Cy/x(7)\n}");
    thenClick(kMenuX, kCountY);
    then([] {
        EXPECT_GT(countPixels(40, 300, 400, 320, kWhite), 100);
        kit::testing::press_mouse(WM_LBUTTONDOWN, 500, 550);
    });
    EXPECT_TRUE(runSteps());
    EXPECT_EQ(kit::testing::elapsed_ms(), 250 + 250);
}

TEST_F(MenuLoopTest, NewContactIsSavedThroughTheForm) {
    writeBook("}");
    thenClick(kMenuX, kNewContactY);
    thenType("Ann\rwork\r123\r");
    thenClick(300, 550);
    EXPECT_TRUE(runSteps());
    EXPECT_EQ(readBook(), "`Ann/work(123)\n}");
    EXPECT_EQ(console.out.str(), "Ann");  // the name box's trace
}

TEST_F(MenuLoopTest, SearchAndDeleteOneOpenTheirFormsOnAFilledStore) {
    writeBook("`Ann/work(123)\n}");
    thenClick(kMenuX, kSearchY);
    thenType("Zed\rwork\r");
    thenClick(535, 550);  // CANCEL
    thenClick(kMenuX, kDeleteOneY);
    thenType("ann\rWORK\r");
    thenClick(300, 550);  // DELETE
    EXPECT_TRUE(runSteps());
    EXPECT_EQ(readBook().find("Ann"), std::string::npos);
}

}  // namespace
}  // namespace gui_test
