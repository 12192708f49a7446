/*
 * Checks the kit's colours against a palette table kept here: each entry's RGB must give its
 * number through COLOR, come back through converttorgb and draw as that RGB, while RGB colours
 * outside the palette carry two flag bits above their 24 colour bits.
 */
#include <gtest/gtest.h>

#include "kit/graphics.h"
#include "kit/testing.h"

namespace {

// The palette's numbers, written down here once: the other tests take them from the kit.
struct PaletteEntry {
    int number, r, g, b;
};

constexpr PaletteEntry palette[] = {
    {BLACK, 0, 0, 0},
    {BLUE, 0, 0, 128},
    {GREEN, 0, 128, 0},
    {CYAN, 0, 128, 128},
    {RED, 128, 0, 0},
    {MAGENTA, 128, 0, 128},
    {BROWN, 128, 128, 0},
    {LIGHTGRAY, 192, 192, 192},
    {DARKGRAY, 128, 128, 128},
    {LIGHTBLUE, 128, 128, 255},
    {LIGHTGREEN, 128, 255, 128},
    {LIGHTCYAN, 128, 255, 255},
    {LIGHTRED, 255, 128, 128},
    {LIGHTMAGENTA, 255, 128, 255},
    {YELLOW, 255, 255, 0},
    {WHITE, 255, 255, 255},
};

// Red in the low byte, then green, then blue: rgb(0, 0, 128) is 128 * 65536 = 8388608.
int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

TEST(KitColours, PaletteColoursConvertBothWaysAndDrawInTheirRgb) {
    kit::testing::use_headless();
    // One row of 16 pixels, so each palette number is also the x of the pixel it draws.
    initwindow(16, 1);
    for (const PaletteEntry& e : palette) {
        SCOPED_TRACE(e.number);
        EXPECT_EQ(COLOR(e.r, e.g, e.b), e.number);
        EXPECT_EQ(converttorgb(e.number), rgb(e.r, e.g, e.b));
        setcolor(e.number);
        line(e.number, 0, e.number, 0);
        EXPECT_EQ(getpixel(e.number, 0), rgb(e.r, e.g, e.b));
    }
}

TEST(KitColours, ColourOutsideThePaletteCarriesTheRgbFlagBits) {
    const int title_bar = COLOR(116, 173, 235);
    // Bits 24 and 25 (0x03000000) mark a packed RGB value; converttorgb gives the value without
    // them.
    EXPECT_EQ(title_bar, rgb(116, 173, 235) | 1 << 24 | 1 << 25);
    EXPECT_EQ(converttorgb(title_bar), rgb(116, 173, 235));
    // Near a palette colour is not a palette colour.
    EXPECT_EQ(COLOR(0, 0, 127), rgb(0, 0, 127) | 0x03000000);
    // Plain 24-bit values above 15 are colours too.
    EXPECT_EQ(converttorgb(0x123456), 0x123456);
}

TEST(KitColours, BothFormsOfAnRgbColourDrawTheSamePixels) {
    kit::testing::use_headless();
    initwindow(4, 1);
    const int logo = COLOR(107, 103, 2);
    // The bar takes the plain RGB, the line the flagged form; both must leave the same pixels.
    setfillstyle(SOLID_FILL, converttorgb(logo));
    bar(0, 0, 2, 1);
    setcolor(logo);
    line(2, 0, 3, 0);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(getpixel(x, 0), rgb(107, 103, 2)) << x;
}

}  // namespace
