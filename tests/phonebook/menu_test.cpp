// The menu loop: each menu button leads to its action and back to a freshly drawn menu.

#include <string>

#include "phonebook/menu.h"
#include "tests/contacts/book_file.h"
#include "tests/phonebook/gui_test_support.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/text_file.h"

namespace gui_test {
namespace {

constexpr int kMenuX = 145;
constexpr int kNewContactY = 225, kSearchY = 285, kDeleteAllY = 345, kDeleteOneY = 405,
              kCountY = 465, kHelpY = 525, kSoundsY = 585;

// Runs the loop in a scratch directory with a scripted user: each time the program waits
// for input, the user's next step runs; when none is left the loop ends with InputExhausted.
class MenuLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        g1 = GUI();
        restart();
    }
    void TearDown() override { kit::testing::on_delay({}); }

    // A new headless window, clock and input queues; g1 keeps its settings.
    void restart() {
        kit::testing::use_headless();
        user.attach();
        g1.windows();
    }

    // Runs the loop until the steps are used up; false if they were not all taken.
    bool runSteps() {
        EXPECT_TRUE(user.waitsPastScript(runMenu));
        return user.done();
    }

    ConsoleCapture console;
    ScriptedUser user;

private:
    ScratchDir scratch_;
};

TEST_F(MenuLoopTest, ClickBesideTheButtonsRedrawsFrameAndMenu) {
    user.then([] {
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
    user.thenClick(kMenuX, kHelpY);
    user.then([] {
        EXPECT_GT(countPixels(20, 250, 600, 270, kWhite), 200);  // the help page waits
        kit::testing::press_mouse(WM_LBUTTONDOWN, 500, 550);
    });
    user.then([] { EXPECT_EQ(getpixel(12, 502), kLightGray); });  // the menu again
    EXPECT_TRUE(runSteps());
    EXPECT_EQ(console.text(), "\nIN HELP \n");
}

TEST_F(MenuLoopTest, DoubleClickOnHelpOpensItOnce) {
    user.then([] {
        kit::testing::press_mouse(WM_LBUTTONDOWN, kMenuX, kHelpY);
        kit::testing::press_mouse(WM_LBUTTONDBLCLK, kMenuX, kHelpY);
    });
    user.thenClick(500, 550);
    EXPECT_TRUE(runSteps());
    EXPECT_EQ(console.text(), "\nIN HELP \n");
}

TEST_F(MenuLoopTest, ClickDuringPressFeedbackIsTakenByTheNextWait) {
    // A second click on the menu column while the help page builds lies beside "MAIN MENU".
    kit::testing::on_delay(
        [](int) { kit::testing::press_mouse(WM_LBUTTONDOWN, kMenuX, kSearchY); });
    user.thenClick(kMenuX, kHelpY);
    user.then([] {
        kit::testing::on_delay({});
        EXPECT_GT(countPixels(20, 250, 600, 270, kWhite), 200);  // still on the help page
    });
    EXPECT_TRUE(runSteps());
}

TEST_F(MenuLoopTest, SoundsSwitchesTheToneOfLaterPresses) {
    user.thenClick(kMenuX, kSoundsY);
    user.thenClick(500, 550);
    user.thenClick(kMenuX, kHelpY);
    user.thenClick(500, 550);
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
        console.clearText();
        writeBookFile(".\n}");
        user.thenClick(kMenuX, y);
        user.then([] { EXPECT_EQ(getpixel(12, 202), kLightGray); });  // straight back to the menu
        EXPECT_TRUE(runSteps());
        EXPECT_EQ(kit::testing::elapsed_ms(), 250 + 3200);
        EXPECT_EQ(console.text(), "");
        EXPECT_EQ(bookFileBytes(), ".\n}");
    }
}

TEST_F(MenuLoopTest, DeleteAllAnsweredNoKeepsTheContacts) {
    const std::string book = "`Ann/work(123)\n}";
    writeBookFile(book);
    user.thenClick(kMenuX, kDeleteAllY);
    user.then([] {
        EXPECT_EQ(getpixel(260, 210), kRed);  // the confirmation box
        kit::testing::press_mouse(WM_LBUTTONDOWN, 630, 360);
    });
    user.then([] { EXPECT_EQ(getpixel(12, 202), kLightGray); });
    EXPECT_TRUE(runSteps());
    EXPECT_EQ(console.text(), "2\n");
    EXPECT_EQ(bookFileBytes(), book);
}

TEST_F(MenuLoopTest, DeleteAllAnsweredYesEmptiesTheStore) {
    writeBookFile("`Ann/work(123)\n`Bob/home(456)\n}");
    user.thenClick(kMenuX, kDeleteAllY);
    user.thenClick(290, 300);
    EXPECT_TRUE(runSteps());
    EXPECT_EQ(console.text(), "1\n");
    EXPECT_EQ(bookFileBytes(), textFileBytes(".\n}"));
    EXPECT_EQ(kit::testing::elapsed_ms(), 250 + 250 + 3200);
}

TEST_F(MenuLoopTest, CountPageShowsTheNumberOfContacts) {
    writeBookFile("`Ann/work(123)\n`Bob/home(456)\n`Cy/x(7)\n}");
    user.thenClick(kMenuX, kCountY);
    user.then([] {
        EXPECT_GT(countPixels(40, 300, 400, 320, kWhite), 100);
        kit::testing::press_mouse(WM_LBUTTONDOWN, 500, 550);
    });
    EXPECT_TRUE(runSteps());
    EXPECT_EQ(kit::testing::elapsed_ms(), 250 + 250);
}

TEST_F(MenuLoopTest, NewContactIsSavedThroughTheForm) {
    writeBookFile("}");
    user.thenClick(kMenuX, kNewContactY);
    user.thenType("Ann\rwork\r123\r");
    user.thenClick(300, 550);
    EXPECT_TRUE(runSteps());
    EXPECT_EQ(bookFileBytes(), textFileBytes("`Ann/work(123)\n}"));
    EXPECT_EQ(console.text(), "Ann");  // the name box's trace
}

TEST_F(MenuLoopTest, SearchAndDeleteOneOpenTheirFormsOnAFilledStore) {
    writeBookFile("`Ann/work(123)\n}");
    user.thenClick(kMenuX, kSearchY);
    user.thenType("Zed\rwork\r");
    user.thenClick(535, 550);  // CANCEL
    user.thenClick(kMenuX, kDeleteOneY);
    user.thenType("ann\rWORK\r");
    user.thenClick(300, 550);  // DELETE
    EXPECT_TRUE(runSteps());
    EXPECT_EQ(bookFileBytes().find("Ann"), std::string::npos);
}

}  // namespace
}  // namespace gui_test
