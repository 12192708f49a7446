// The frame (logo, title bar, work area) and the main menu: its picture, hit test and press
// feedback.
#include <vector>

#include "tests/phonebook/gui_test_support.h"

namespace gui_test {
namespace {

// A menu button's inclusive edges and a point from which its label is looked for.
struct MenuButtonShape {
    int number, left, top, right, bottom, labelX, labelY;
};
// Buttons are 50 rows tall and start 60 rows apart, which leaves gaps such as 251..259 between
// them.
constexpr MenuButtonShape kMenuButtons[] = {
    {1, 10, 200, 280, 250, 15, 215}, {2, 10, 260, 280, 310, 17, 275},
    {3, 10, 320, 280, 370, 17, 335}, {4, 10, 380, 280, 430, 17, 395},
    {5, 10, 440, 280, 490, 17, 455}, {6, 10, 500, 280, 550, 17, 515},
    {7, 10, 560, 280, 610, 17, 575},
};

using GuiMenuTest = GuiFixture;

TEST_F(GuiMenuTest, WindowIsOpenedOnceWithTitleSizeAndPlace) {
    // The fixture has opened the window, and it must have been opened exactly once.
    kit::testing::WindowInfo w = kit::testing::window();
    EXPECT_TRUE(w.open);
    EXPECT_EQ(w.width, 1000);
    EXPECT_EQ(w.height, 700);
    EXPECT_EQ(w.left, 0);
    EXPECT_EQ(w.top, 0);
    EXPECT_EQ(w.title, "PHONE BOOK");
    EXPECT_EQ(w.opened, 1);
}

TEST_F(GuiMenuTest, FrameShowsLogoTitleBarAndEmptyWorkArea) {
    gui.restore();
    // The logo box's corner is blue, outside the ellipse.
    EXPECT_EQ(getpixel(2, 2), kBlue);    // logo box corner, outside the ellipse
    EXPECT_EQ(getpixel(92, 35), kLogo);  // ellipse above the word
    EXPECT_EQ(getpixel(3, 57), kLogo);   // ellipse's left end
    // "TEVRIN'S" in the ellipse's colour on a blue band across the ellipse
    EXPECT_GT(countPixels(20, 51, 100, 64, kLogo), 20);
    EXPECT_GT(countPixels(20, 51, 100, 64, kBlue), 20);
    EXPECT_EQ(getpixel(100, 119), kSky);  // the line under the logo box
    EXPECT_EQ(getpixel(190, 0), kSky);
    EXPECT_EQ(getpixel(999, 119), kSky);
    EXPECT_GT(countPixels(280, 35, 700, 90, kTitleText), 100);  // "PHONE BOOK"
    EXPECT_EQ(getpixel(0, 120), kBlue);
    EXPECT_EQ(getpixel(998, 698), kBlue);
    // 999 x 579 is every pixel of x 0..998 by y 120..698, so the whole work area is blue.
    EXPECT_EQ(countPixels(0, 120, 998, 698, kBlue), 999 * 579);
}

TEST_F(GuiMenuTest, ClearWinLeavesTitleBarAndLogoAlone) {
    setfillstyle(SOLID_FILL, RED);
    bar(0, 0, 1000, 700);
    // Only the work area is repainted; the red over the logo and title bar stays.
    gui.clearWin();
    EXPECT_EQ(getpixel(2, 2), kRed);
    EXPECT_EQ(getpixel(900, 119), kRed);
    EXPECT_EQ(countPixels(0, 120, 998, 698, kBlue), 999 * 579);
    EXPECT_EQ(getpixel(999, 699), kRed);  // bar stops short of the last column and row
}

TEST_F(GuiMenuTest, MenuShowsSevenRaisedButtons) {
    gui.restore();
    // buttons1 runs with no press queued and must still be waiting when the scripted input ends,
    // with the buttons drawn.
    EXPECT_TRUE(user.waitsPastScript([&] { gui.buttons1(); }));
    for (const MenuButtonShape& b : kMenuButtons) {
        SCOPED_TRACE(b.number);
        // White at the top-left, bottom-right and top-right corners, with light gray just inside,
        // gives a raised frame around a light gray face.
        EXPECT_EQ(getpixel(b.left, b.top), kWhite);
        EXPECT_EQ(getpixel(b.right, b.bottom), kWhite);
        EXPECT_EQ(getpixel(b.right, b.top), kWhite);
        EXPECT_EQ(getpixel(b.left + 1, b.top + 1), kLightGray);
        EXPECT_EQ(getpixel(b.right - 1, b.bottom - 1), kLightGray);
        EXPECT_GT(countPixels(b.labelX, b.labelY, b.labelX + 150, b.labelY + 20, kBlue), 20);
        // One column right of the button is work area again.
        EXPECT_EQ(getpixel(b.right + 1, b.top + 5), kBlue);  // work area beside it
    }
}

TEST_F(GuiMenuTest, HitTestTakesEdgesAndLeavesGapsToNone) {
    struct Case {
        int x, y, expected;
    };
    // Edges belong to the button: (10, 200) and (280, 250) hit 1, y 251..259 falls in a gap, y 260
    // hits 2, and x 9 or 281 misses.
    const Case cases[] = {
        {10, 200, 1},  {280, 250, 1}, {150, 225, 1}, {150, 255, 0}, {150, 251, 0},
        {150, 259, 0}, {150, 260, 2}, {145, 345, 3}, {145, 405, 4}, {145, 465, 5},
        {145, 515, 6}, {10, 560, 7},  {280, 610, 7}, {281, 225, 0}, {9, 225, 0},
        {150, 199, 0}, {150, 611, 0}, {500, 300, 0}, {999, 699, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // Each case starts afresh on a headless canvas with the frame redrawn, so no queued press
        // or drawing carries over.
        kit::testing::use_headless();
        gui.windows();
        kit::testing::press_mouse(WM_LBUTTONDOWN, c.x, c.y);
        // The press point is stored in mouseX and mouseY even when it hits no button.
        EXPECT_EQ(gui.buttons1(), c.expected);
        EXPECT_EQ(gui.mouseX, c.x);
        EXPECT_EQ(gui.mouseY, c.y);
    }
}

TEST_F(GuiMenuTest, PressShowsPressedThenRaisedLookWithToneAndTwoPauses) {
    gui.restore();
    std::vector<int> pauses;
    std::vector<int> faces, corners, labels;
    std::vector<std::size_t> tonesSoFar;
    // Each delay samples the state at that moment: the face and top-left corner of button 6, its
    // label pixels, and the number of tones so far.
    kit::testing::on_delay([&](int ms) {
        pauses.push_back(ms);
        tonesSoFar.push_back(console.tones().size());
        faces.push_back(getpixel(12, 502));
        corners.push_back(getpixel(10, 500));
        labels.push_back(countPixels(17, 515, 110, 535, kBlue));
    });
    kit::testing::press_mouse(WM_LBUTTONDOWN, 145, 515);
    EXPECT_EQ(gui.buttons1(), 6);
    // Exactly two 100 ms pauses: the first shows the pressed look and the second the raised look.
    ASSERT_EQ(pauses, (std::vector<int>{100, 100}));
    EXPECT_EQ(faces[0], kDarkGray);
    EXPECT_EQ(corners[0], kDarkGray);  // no frame while pressed
    EXPECT_GT(labels[0], 20);
    EXPECT_EQ(faces[1], kLightGray);
    EXPECT_EQ(corners[1], kWhite);
    EXPECT_GT(labels[1], 20);
    EXPECT_EQ(console.tones(), (std::vector<std::string>{"beep 2500 50"}));
    EXPECT_EQ(tonesSoFar, (std::vector<std::size_t>{1, 1}));  // the tone comes before the pauses
    // 250 is the two 100 ms pauses plus the 50 that follows the frequency in the tone's entry.
    EXPECT_EQ(kit::testing::elapsed_ms(), 250);
}

TEST_F(GuiMenuTest, PressWithSoundOffKeepsLookAndPausesButIsSilent) {
    // With both tones at 0, a beep may still be logged, but only with frequency 0, and the time
    // stays 250.
    gui.clickTone = 0;
    gui.enterTone = 0;
    gui.restore();
    std::vector<int> faces;
    kit::testing::on_delay([&](int) { faces.push_back(getpixel(12, 202)); });
    // (20, 210) lies in button 1, whose face is sampled at (12, 202).
    kit::testing::press_mouse(WM_LBUTTONDOWN, 20, 210);
    EXPECT_EQ(gui.buttons1(), 1);
    EXPECT_EQ(faces, (std::vector<int>{kDarkGray, kLightGray}));
    for (const std::string& tone : console.tones())
        EXPECT_TRUE(tone.starts_with("beep 0 ")) << tone;
    EXPECT_EQ(kit::testing::elapsed_ms(), 250);
}

TEST_F(GuiMenuTest, ClickOnNoButtonReturnsAtOnceWithoutFeedback) {
    gui.restore();
    // (150, 255) lies in the gap between buttons 1 and 2.
    kit::testing::press_mouse(WM_LBUTTONDOWN, 150, 255);
    EXPECT_EQ(gui.buttons1(), 0);
    EXPECT_EQ(kit::testing::elapsed_ms(), 0);
    EXPECT_TRUE(console.tones().empty());
    EXPECT_EQ(getpixel(12, 202), kLightGray);
}

TEST_F(GuiMenuTest, OnlySingleLeftPressesAreTaken) {
    gui.restore();
    // Right and middle presses are skipped, so buttons1 goes on waiting.
    kit::testing::press_mouse(WM_RBUTTONDOWN, 145, 515);
    kit::testing::press_mouse(WM_MBUTTONDOWN, 145, 515);
    EXPECT_TRUE(user.waitsPastScript([&] { gui.buttons1(); }));

    // A double click: the first press counts, the second (a double-click event) is never taken.
    kit::testing::press_mouse(WM_LBUTTONDOWN, 145, 515);
    kit::testing::press_mouse(WM_LBUTTONDBLCLK, 145, 515);
    // The left press answers with 6; the double-click event queued after it must leave the next
    // call still waiting.
    EXPECT_EQ(gui.buttons1(), 6);
    EXPECT_TRUE(user.waitsPastScript([&] { gui.buttons1(); }));
}

}  // namespace
}  // namespace gui_test
