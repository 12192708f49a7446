/*
 * Exercises the headless back end that kit::testing::use_headless installs: a virtual clock that
 * delays and sleeps move without waiting, queued input whose waiting calls throw InputExhausted
 * once nothing is queued and the idle handler adds nothing, a recorded window, and the drawing
 * state a new window starts with. The fixture resets it before each test, so no test sees
 * another's window, clock or input.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "context.h"
#include "kit/graphics.h"
#include "kit/testing.h"

namespace {

using kit::testing::InputExhausted;

class KitHeadless : public ::testing::Test {
protected:
    void SetUp() override { kit::testing::use_headless(); }
};

TEST_F(KitHeadless, DelaysAndSleepsAdvanceTheVirtualClockOnly) {
    const auto start = std::chrono::steady_clock::now();
    delay(3200);
    kit::backend().sleep(50);
    kit::testing::advance_clock(100);
    delay(0);
    delay(-5);
    // 3200 + 50 + 100; a delay of zero or below adds nothing.
    EXPECT_EQ(kit::testing::elapsed_ms(), 3350);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(KitHeadless, DelayHandlerSeesEachPauseBeforeTheClockMoves) {
    std::vector<std::pair<int, long long>> seen;
    kit::testing::on_delay([&](int ms) { seen.emplace_back(ms, kit::testing::elapsed_ms()); });
    delay(250);
    kit::backend().sleep(50);  // a tone, not a delay
    delay(200);
    // The 250 is seen at 0, so the handler runs before the clock moves; the sleep is not reported
    // but still counts, so the 200 is seen at 250 + 50 = 300.
    EXPECT_EQ(seen, (std::vector<std::pair<int, long long>>{{250, 0}, {200, 300}}));
}

TEST_F(KitHeadless, WaitingForAKeyWithNoneToComeThrows) {
    initwindow(10, 10);
    EXPECT_THROW(getch(), InputExhausted);
    EXPECT_THROW(kbhit(), InputExhausted);
}

TEST_F(KitHeadless, IdleHandlerFeedsTheWaitingCalls) {
    initwindow(10, 10);
    std::vector<int> script{'h', 'i'};
    // Called each time a waiting call finds nothing queued; here it queues one key per call until
    // the script runs out.
    kit::testing::on_idle([&] {
        if (script.empty()) return;
        kit::testing::press_key(script.front());
        script.erase(script.begin());
    });
    EXPECT_EQ(getch(), 'h');
    EXPECT_EQ(getch(), 'i');
    EXPECT_THROW(getch(), InputExhausted);
}

TEST_F(KitHeadless, PollingForAPressThrowsOnlyWhenTheIdleHandlerGivesNothing) {
    initwindow(10, 10);
    int calls = 0;
    kit::testing::on_idle([&] {
        ++calls;
        if (calls == 1) kit::testing::press_mouse(WM_RBUTTONDOWN, 1, 1);  // not what is polled for
        if (calls == 2) kit::testing::press_mouse(WM_LBUTTONDOWN, 2, 3);
    });
    // The first idle call queues only a right press, so this poll answers false without throwing;
    // the next poll's idle call queues the left press.
    EXPECT_FALSE(ismouseclick(WM_LBUTTONDOWN));
    EXPECT_TRUE(ismouseclick(WM_LBUTTONDOWN));
    // The press stays queued until getmouseclick takes it, so polling again does not call the
    // handler.
    EXPECT_TRUE(ismouseclick(WM_LBUTTONDOWN));  // still waiting: no idle call
    EXPECT_EQ(calls, 2);
    int x = 0, y = 0;
    getmouseclick(WM_LBUTTONDOWN, x, y);
    // With the press taken, the third idle call queues nothing and the poll throws.
    EXPECT_THROW(while (!ismouseclick(WM_LBUTTONDOWN)){}, InputExhausted);
    EXPECT_EQ(calls, 3);
}

TEST_F(KitHeadless, InitgraphOpensTheClassicWindow) {
    int driver = DETECT, mode = 2;
    initgraph(&driver, &mode, "..\\Bgi");
    const kit::testing::WindowInfo w = kit::testing::window();
    EXPECT_TRUE(w.open);
    EXPECT_EQ(w.width, 640);
    EXPECT_EQ(w.height, 480);
    EXPECT_EQ(w.left, 0);
    EXPECT_EQ(w.top, 0);
    EXPECT_EQ(w.title, "Windows BGI");
    EXPECT_EQ(getmaxx(), 639);
    EXPECT_EQ(getmaxy(), 479);
}

TEST_F(KitHeadless, InitwindowRecordsItsPlaceAndTitle) {
    initwindow(500, 400, "Look", 400, 100, false, true);
    const kit::testing::WindowInfo w = kit::testing::window();
    EXPECT_EQ((std::vector<int>{w.width, w.height, w.left, w.top, w.opened}),
              (std::vector<int>{500, 400, 400, 100, 1}));
    EXPECT_EQ(w.title, "Look");
}

TEST_F(KitHeadless, NewWindowIsBlackWithTheDefaultSettings) {
    initwindow(100, 50);
    setcolor(RED);
    setbkcolor(GREEN);
    setfillstyle(SOLID_FILL, BLUE);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 6);
    bar(0, 0, 100, 50);
    closegraph(ALL_WINDOWS);
    EXPECT_FALSE(kit::testing::window().open);

    initwindow(100, 50);
    // opened counts the openings since the reset, across closegraph.
    EXPECT_EQ(kit::testing::window().opened, 2);
    // None of the colours, fill or font set before closing carries over.
    EXPECT_EQ(getpixel(50, 25), converttorgb(BLACK));
    bar(0, 0, 2, 1);          // white fill
    line(0, 2, 1, 2);         // white lines
    outtextxy(10, 10, "  ");  // 8 x 8 cells on black
    setbkcolor(RED);
    outtextxy(30, 10, "  ");
    EXPECT_EQ(getpixel(1, 0), converttorgb(WHITE));
    EXPECT_EQ(getpixel(1, 2), converttorgb(WHITE));
    EXPECT_EQ(getpixel(30, 10), converttorgb(RED));
    // Two 8 x 8 cells from (30, 10) cover x 30 to 45 and y 10 to 17 in the background colour; one
    // pixel past either edge stays black.
    EXPECT_EQ(getpixel(45, 17), converttorgb(RED));
    EXPECT_EQ(getpixel(46, 17), converttorgb(BLACK));
    EXPECT_EQ(getpixel(45, 18), converttorgb(BLACK));
}

TEST_F(KitHeadless, EmptyFillUsesTheBackgroundColour) {
    initwindow(4, 4);
    setbkcolor(CYAN);
    setfillstyle(EMPTY_FILL, RED);
    bar(0, 0, 4, 4);
    // An empty fill paints the background colour, not the fill colour.
    EXPECT_EQ(getpixel(3, 3), converttorgb(CYAN));
}

TEST_F(KitHeadless, DrawingWithoutAWindowDoesNothing) {
    bar(0, 0, 10, 10);
    outtextxy(0, 0, "text");
    circle(5, 5, 3);
    EXPECT_EQ(getpixel(0, 0), 0);
    EXPECT_EQ(getmaxx(), -1);
}

TEST_F(KitHeadless, UseHeadlessStartsAllOver) {
    initwindow(10, 10);
    kit::testing::press_key('a');
    kit::testing::press_mouse(WM_LBUTTONDOWN, 1, 1);
    delay(10);
    kit::testing::on_idle([] { kit::testing::press_key('b'); });
    kit::testing::use_headless();
    EXPECT_FALSE(kit::testing::window().open);
    EXPECT_EQ(kit::testing::window().opened, 0);
    EXPECT_EQ(kit::testing::elapsed_ms(), 0);
    initwindow(10, 10);
    EXPECT_THROW(getch(), InputExhausted);
    // The queued key and press and the idle handler were all cleared.
    EXPECT_THROW(ismouseclick(WM_LBUTTONDOWN), InputExhausted);
}

}  // namespace
