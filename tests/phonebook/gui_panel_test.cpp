// Title, flashing messages, the confirmation, the pages with their "MAIN MENU" button and the sound
// page.
#include <string>
#include <utility>
#include <vector>

#include "tests/phonebook/gui_test_support.h"

namespace gui_test {
namespace {

using GuiPanelTest = GuiFixture;

// A red square is painted at 300..310, below the title bar; display2 must redraw the title while
// the sky at top right, the blue corner, the logo and that square stay as they were.
TEST_F(GuiPanelTest, TitleReplacesOnlyTheTitleBar) {
    gui.restore();
    setfillstyle(SOLID_FILL, RED);
    bar(300, 300, 310, 310);
    gui.display2("HELP !");
    EXPECT_EQ(getpixel(999, 0), kSky);
    // The new, shorter title lies in x 280..500, and the right part, where the previous title ran
    // on, keeps no title-coloured pixel.
    EXPECT_GT(countPixels(280, 35, 500, 90, kTitleText), 50);
    EXPECT_EQ(countPixels(520, 35, 900, 90, kTitleText), 0);  // "PHONE BOOK" is gone
    EXPECT_EQ(getpixel(2, 2), kBlue);
    EXPECT_EQ(getpixel(92, 35), kLogo);
    EXPECT_EQ(getpixel(305, 305), kRed);
}

TEST_F(GuiPanelTest, FlashingMessageAlternatesTwelveTimesAndEndsBlue) {
    gui.restore();
    std::vector<std::pair<int, int>> pauses;  // length, work area colour
    // Each pause logs its length and the work-area colour at (5,125) at that moment, so the
    // flashing shows as red on even pauses and blue on odd ones.
    kit::testing::on_delay([&](int ms) { pauses.emplace_back(ms, getpixel(5, 125)); });
    gui.display3(300, 350, "SAVED");
    // Twelve 250 ms flashes and one closing 200 ms pause: 12 × 250 + 200 = 3200 ms on the test
    // clock.
    ASSERT_EQ(pauses.size(), 13u);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(pauses[k], std::make_pair(250, k % 2 == 0 ? kRed : kBlue)) << k;
    EXPECT_EQ(pauses[12], std::make_pair(200, kBlue));
    EXPECT_EQ(kit::testing::elapsed_ms(), 3200);
    EXPECT_GT(countPixels(300, 350, 500, 401, kWhite), 100);
    EXPECT_EQ(countPixels(300, 350, 500, 401, kRed), 0);
    EXPECT_EQ(getpixel(998, 698), kBlue);
    EXPECT_GT(countPixels(280, 35, 700, 90, kTitleText), 100);  // the title stays
}

TEST_F(GuiPanelTest, ConfirmationShowsQuestionAndTwoButtons) {
    gui.clearWin();
    // buttons3 is still waiting for a click when the steps run out, so its box stays on screen: a
    // white frame from (250,200) to (700,400), red inside.
    EXPECT_TRUE(user.waitsPastScript([&] { gui.buttons3(); }));
    EXPECT_EQ(getpixel(250, 200), kWhite);
    EXPECT_EQ(getpixel(700, 400), kWhite);
    EXPECT_EQ(getpixel(260, 210), kRed);
    EXPECT_GT(countPixels(330, 250, 530, 270, kWhite), 50);  // "ARE YOU SURE ?"
    // Both buttons are 150 wide and 60 tall from y 300, each with a white frame, a light gray face
    // and a blue label.
    for (int left : {290, 480}) {
        EXPECT_EQ(getpixel(left, 300), kWhite);
        EXPECT_EQ(getpixel(left + 150, 360), kWhite);
        EXPECT_EQ(getpixel(left + 2, 302), kLightGray);
        EXPECT_GT(countPixels(left + 20, 320, left + 140, 340, kBlue), 20);
    }
    EXPECT_EQ(console.text(), "");
}

TEST_F(GuiPanelTest, ConfirmationAnswersOnlyForItsButtons) {
    struct Case {
        int x, y, expected;  // 0: ignored
    };
    // Each button's corners answer; one pixel outside, the gap at x 460 and a far point leave
    // buttons3 waiting with result 0.
    const Case cases[] = {
        {290, 300, 1}, {440, 360, 1}, {460, 330, 0}, {480, 300, 2}, {630, 360, 2},
        {631, 330, 0}, {289, 330, 0}, {365, 299, 0}, {555, 361, 0}, {100, 600, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        kit::testing::use_headless();
        gui.windows();
        kit::testing::press_mouse(WM_LBUTTONDOWN, c.x, c.y);
        int result = 0;
        EXPECT_EQ(user.waitsPastScript([&] { result = gui.buttons3(); }), c.expected == 0);
        EXPECT_EQ(result, c.expected);
    }
}

TEST_F(GuiPanelTest, PanelButtonCountsItsBottomRowButNotItsRightColumn) {
    struct Case {
        int x, y;
        bool taken;
    };
    // The area runs x 400..599 and y 520..580: (599,580) is taken but x 600 is not, even at mid
    // height, so the bottom row counts and the right edge column does not.
    const Case cases[] = {
        {400, 520, true},  {599, 580, true},  {500, 550, true},  {600, 550, false},
        {399, 550, false}, {500, 519, false}, {500, 581, false}, {100, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        kit::testing::use_headless();
        gui.windows();
        kit::testing::press_mouse(WM_LBUTTONDOWN, c.x, c.y);
        int result = 0;
        EXPECT_EQ(user.waitsPastScript([&] { result = gui.singleButton("MAIN MENU"); }), !c.taken);
        EXPECT_EQ(result, c.taken ? 1 : 0);
    }
}

TEST_F(GuiPanelTest, CountPageOfThreeWaitsForMainMenu) {
    gui.restore();
    std::vector<int> faces;
    // Samples the MAIN MENU face at (402,522): dark gray during the press, light gray after, in
    // two pauses that together make the 250 ms checked below.
    kit::testing::on_delay([&](int) { faces.push_back(getpixel(402, 522)); });
    kit::testing::press_mouse(WM_LBUTTONDOWN, 600, 550);  // right edge column: ignored
    int shownText = 0;
    // Runs once the page waits: it checks the count text, then clicks the button's bottom-right
    // pixel to end noOfContacts.
    user.then([&] {
        shownText = countPixels(40, 300, 400, 320, kWhite);
        ScriptedUser::click(599, 580);
    });
    gui.noOfContacts(3);
    EXPECT_TRUE(user.done());
    EXPECT_GT(shownText, 100);  // "Number of contact(s) :" and "3"
    EXPECT_EQ(faces, (std::vector<int>{kDarkGray, kLightGray}));
    EXPECT_EQ(getpixel(5, 650), kRed);
    EXPECT_EQ(getpixel(400, 520), kWhite);
    EXPECT_EQ(getpixel(0, 460), kBlue);  // the panel frame turns blue on the press
    EXPECT_EQ(getpixel(999, 699), kBlue);
    EXPECT_GT(countPixels(415, 540, 560, 560, kBlue), 20);
    EXPECT_EQ(kit::testing::elapsed_ms(), 250);
}

TEST_F(GuiPanelTest, CountPageOfNoneFlashesNoRecordAndReturns) {
    gui.restore();
    // With zero contacts no click is needed: a message flashes for the same 3200 ms as display3,
    // and no panel or button is drawn.
    gui.noOfContacts(0);
    EXPECT_EQ(kit::testing::elapsed_ms(), 3200);
    EXPECT_GT(countPixels(250, 350, 550, 401, kWhite), 100);
    EXPECT_EQ(getpixel(5, 650), kBlue);  // no panel, no button
    EXPECT_EQ(getpixel(500, 550), kBlue);
    EXPECT_GT(countPixels(280, 35, 600, 90, kTitleText), 100);
}

TEST_F(GuiPanelTest, CountPageShowsTheNumberItWasGiven) {
    // Each run gets a fresh window with a click queued on MAIN MENU so noOfContacts returns; white
    // pixels are then counted where the number is written, and 1234 lights more of them than 1.
    auto numberPixels = [&](int count) {
        kit::testing::use_headless();
        gui.windows();
        kit::testing::press_mouse(WM_LBUTTONDOWN, 500, 550);
        gui.noOfContacts(count);
        return countPixels(350, 301, 450, 321, kWhite);
    };
    int one = numberPixels(1), many = numberPixels(1234);
    EXPECT_GT(one, 0);
    EXPECT_GT(many, one);
}

TEST_F(GuiPanelTest, HelpPageShowsTwoLinesAndWaits) {
    gui.restore();
    // help waits with its two text lines, the red panel and a frame still white before any press,
    // and writes nothing to the console, so the menu loop's trace does not come from help.
    EXPECT_TRUE(user.waitsPastScript([&] { gui.help(); }));
    EXPECT_GT(countPixels(20, 250, 600, 270, kWhite), 200);
    EXPECT_GT(countPixels(20, 300, 600, 320, kWhite), 200);
    EXPECT_EQ(getpixel(5, 650), kRed);
    EXPECT_EQ(getpixel(0, 460), kWhite);
    EXPECT_EQ(console.text(), "");
}

TEST_F(GuiPanelTest, FoundContactShowsItsValuesOverTheBlanks) {
    gui.restore();
    gui.display2("SEARCH");
    auto nameBand = [] { return countPixels(150, 210, 400, 229, kLightGray); };
    EXPECT_TRUE(user.waitsPastScript([&] { gui.contDisp("", "", ""); }));
    EXPECT_GT(countPixels(15, 215, 600, 240, kLightGray), 400);  // "NAME : " and its blank
    // This is the baseline of the name band with empty values; sixteen W's must add over 100 light
    // gray pixels to it.
    int blank = nameBand();
    EXPECT_TRUE(
        user.waitsPastScript([&] { gui.contDisp("WWWWWWWWWWWWWWWW", "home", "0123456789"); }));
    EXPECT_GT(nameBand(), blank + 100);
    EXPECT_GT(countPixels(135, 280, 200, 299, kLightGray), 50);
    EXPECT_GT(countPixels(190, 345, 330, 364, kLightGray), 100);
    EXPECT_GT(countPixels(280, 35, 600, 90, kTitleText), 100);  // the caller's title stays
    EXPECT_EQ(getpixel(5, 650), kRed);
    // MAIN MENU still answers a queued click with 1.
    kit::testing::press_mouse(WM_LBUTTONDOWN, 500, 550);
    EXPECT_EQ(gui.singleButton("MAIN MENU"), 1);
}

TEST_F(GuiPanelTest, SoundPageSwitchesOffAndBackOn) {
    struct Visit {
        int clickTone, enterTone;
        std::string tone;  // of the press that switches
    };
    const Visit visits[] = {{0, 0, "beep 2500 50"}, {2500, 100, "beep 0 50"}};
    // The fixture's GUI keeps its tones across visits while each visit gets a new window: the
    // first press turns sound off and the second turns it on, and each switching beep uses the
    // tones set before it.
    for (const Visit& v : visits) {
        kit::testing::use_headless();
        gui.windows();
        console.clearEvents();
        std::vector<std::pair<int, int>> pauses;  // length, panel frame colour
        kit::testing::on_delay([&](int ms) { pauses.emplace_back(ms, getpixel(0, 699)); });
        kit::testing::press_mouse(WM_LBUTTONDOWN, 500, 550);
        gui.Sounds();
        EXPECT_EQ(gui.clickTone, v.clickTone);
        EXPECT_EQ(gui.enterTone, v.enterTone);
        // Three pauses total 1250 ms; the last one, 1000 ms long, shows the new state with the
        // frame white, and afterwards the frame is blue.
        ASSERT_EQ(pauses.size(), 3u);
        EXPECT_EQ(pauses[2],
                  std::make_pair(1000, kWhite));  // white again while the new state shows
        EXPECT_EQ(getpixel(0, 699), kBlue);
        EXPECT_EQ(kit::testing::elapsed_ms(), 1250);
        EXPECT_EQ(console.tones(), std::vector<std::string>{v.tone});
        EXPECT_GT(countPixels(415, 540, 560, 560, kBlue), 10);
    }
    EXPECT_EQ(gui.pressDelay, 100);
}

TEST_F(GuiPanelTest, SoundPageLabelShowsTheStateBeforeAndAfter) {
    // Sets the tones, counts the label's blue pixels while Sounds waits, clicks it, and returns
    // the counts before and after the switch.
    auto labelAfter = [&](int clickTone, int enterTone) {
        kit::testing::use_headless();
        user.attach();
        gui.windows();
        gui.clickTone = clickTone;
        gui.enterTone = enterTone;
        int before = -1;
        user.then([&] {
            before = countPixels(415, 540, 560, 560, kBlue);
            ScriptedUser::click(500, 550);
        });
        gui.Sounds();
        return std::make_pair(before, countPixels(415, 540, 560, 560, kBlue));
    };
    auto [onBefore, offAfter] = labelAfter(2500, 100);
    auto [offBefore, onAfter] = labelAfter(0, 0);
    // The on and off labels differ, and switching back on reproduces the on label.
    EXPECT_NE(onBefore, offBefore);
    EXPECT_EQ(onBefore, onAfter);
    // "      OFF" drawn over "       ON" without clearing: its box covers the shorter label.
    EXPECT_EQ(offBefore, offAfter);
}

}  // namespace
}  // namespace gui_test
