// The board window's drawing: frame, grid, caption and where marks fall.
#include <gtest/gtest.h>

#include "kit/graphics.h"
#include "kit/testing.h"
#include "tictactoe/board_window.h"

namespace {

class TicTacToeBoardWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit::testing::use_headless();
        int driver = DETECT;
        int mode = 2;
        initgraph(&driver, &mode, "..\\Bgi");
    }
    void TearDown() override { closegraph(ALL_WINDOWS); }

    // getpixel yields an RGB value here, so the palette colour is converted before comparing.
    static bool colourAt(int x, int y, int colour) {
        return getpixel(x, y) == converttorgb(colour);
    }
    // Both edges are included and the scan stops at the first match; (16,13)-(300,49) covers 285
    // by 37 pixels.
    static bool anyInRectangle(int left, int top, int right, int bottom, int colour) {
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                if (colourAt(x, y, colour)) return true;
            }
        }
        return false;
    }
};

TEST_F(TicTacToeBoardWindowTest, FrameGridAndBorder) {
    Graphics::line();
    // The eight rectangles of the frame, outermost first, seen on each of its four sides.
    const int colours[8] = {WHITE,     WHITE,    LIGHTGRAY, LIGHTGRAY,
                            LIGHTGRAY, DARKGRAY, DARKGRAY,  DARKGRAY};
    // Band k lies k pixels in from the outer edge, e.g. k = 3 is row 53 at the top and column 497
    // on the right.
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(colourAt(300, 50 + k, colours[k])) << "top " << k;
        EXPECT_TRUE(colourAt(300, 380 - k, colours[k])) << "bottom " << k;
        EXPECT_TRUE(colourAt(104 + k, 200, colours[k])) << "left " << k;
        EXPECT_TRUE(colourAt(500 - k, 200, colours[k])) << "right " << k;
    }
    // The horizontal grid lines at y 155 and 255 are probed in the left, middle and right columns
    // of boxes.
    for (int x : {150, 300, 450}) {
        EXPECT_TRUE(colourAt(x, 155, DARKGRAY));
        EXPECT_TRUE(colourAt(x, 255, DARKGRAY));
    }
    // The vertical lines at x 220 and 350 are probed in the top, middle and bottom rows.
    for (int y : {100, 200, 300}) {
        EXPECT_TRUE(colourAt(220, y, DARKGRAY));
        EXPECT_TRUE(colourAt(350, y, DARKGRAY));
    }
    // The magenta border is probed near both edges of each axis, at the middle of the other axis.
    for (int at : {10, 629}) EXPECT_TRUE(colourAt(at, 240, LIGHTMAGENTA));
    for (int at : {10, 469}) EXPECT_TRUE(colourAt(320, at, LIGHTMAGENTA));
    EXPECT_TRUE(anyInRectangle(16, 13, 300, 49, LIGHTMAGENTA));  // the title
    // Inside the boxes nothing is drawn yet.
    EXPECT_FALSE(anyInRectangle(113, 59, 219, 154, DARKGRAY));
}

TEST_F(TicTacToeBoardWindowTest, NameCaptionUnderTheGrid) {
    Graphics::drawNameCaption("Ann", "Bob");
    EXPECT_TRUE(anyInRectangle(16, 390, 90, 420, YELLOW));
    EXPECT_TRUE(anyInRectangle(180, 390, 400, 470, LIGHTCYAN));
    EXPECT_TRUE(anyInRectangle(460, 390, 540, 420, YELLOW));
    // Nothing yellow may appear above the caption band.
    EXPECT_FALSE(anyInRectangle(0, 0, 639, 385, YELLOW));
}

TEST_F(TicTacToeBoardWindowTest, MarksStayInsideTheirBoxesClearOfFrameAndGrid) {
    // Inner edges of each box: the frame's band is 8 pixels, grid lines are 1 pixel.
    const int columns[4] = {104 + 8, 220, 350, 500 - 8};
    const int rows[4] = {50 + 8, 155, 255, 380 - 8};
    for (int box = 1; box <= 9; ++box) {
        // Boxes count 1 to 9 row by row: box 6 takes column index 2 and row index 1, so x 350 to
        // 492 and y 155 to 255.
        const int left = columns[(box - 1) % 3];
        const int right = columns[(box - 1) % 3 + 1];
        const int top = rows[(box - 1) / 3];
        const int bottom = rows[(box - 1) / 3 + 1];
        const int* c = Graphics::crossCorners[box - 1];
        // crossCorners is read as left, top, right, bottom; strict comparisons keep marks off the
        // boundary pixels.
        EXPECT_TRUE(c[0] > left && c[2] < right && c[1] > top && c[3] < bottom) << "cross " << box;
        const int* centre = Graphics::circleCentres[box - 1];
        EXPECT_TRUE(centre[0] - Graphics::circleRadius > left &&
                    centre[0] + Graphics::circleRadius < right &&
                    centre[1] - Graphics::circleRadius > top &&
                    centre[1] + Graphics::circleRadius < bottom)
            << "circle " << box;
    }
}

TEST_F(TicTacToeBoardWindowTest, MarksAndStrikeLinesUseTheCurrentColour) {
    Graphics::line();  // leaves DARKGRAY
    Graphics::drawCross(5);
    Graphics::drawCircle(9);
    Graphics::drawStrikeLine(2);
    // The cross in box 5 is probed at the two ends of each diagonal, one diagonal per line.
    EXPECT_TRUE(colourAt(245, 175, DARKGRAY) && colourAt(315, 235, DARKGRAY));
    EXPECT_TRUE(colourAt(245, 235, DARKGRAY) && colourAt(315, 175, DARKGRAY));
    EXPECT_TRUE(colourAt(410 + 35, 320, DARKGRAY) && colourAt(410, 320 - 35, DARKGRAY));
    EXPECT_TRUE(colourAt(515, 370, DARKGRAY));
}

}  // namespace
