// Shared by the window tests: colours as getpixel reports them and a fixture that opens the
// window headless, with the console captured and a user acting when the program waits.
#pragma once
#include <gtest/gtest.h>

#include "kit/graphics.h"
#include "kit/testing.h"
#include "phonebook/gui.h"
#include "tests/support/console_capture.h"
#include "tests/support/scripted_user.h"

namespace gui_test {

// The palette's colours as the kit gives them (tests/kit/colours_test.cpp pins their values);
// below them the phone book's own.
inline const int kBlack = converttorgb(BLACK);
inline const int kBlue = converttorgb(BLUE);
inline const int kRed = converttorgb(RED);
inline const int kLightGray = converttorgb(LIGHTGRAY);
inline const int kDarkGray = converttorgb(DARKGRAY);
inline const int kWhite = converttorgb(WHITE);
constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int kSky = rgb(116, 173, 235);
constexpr int kTitleText = rgb(0, 0, 120);
constexpr int kLogo = rgb(107, 103, 2);

// Pixels of one colour in the rectangle, edges included.
inline int countPixels(int left, int top, int right, int bottom, int colour) {
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (getpixel(x, y) == colour) ++n;
    return n;
}

// A fresh window with a GUI of its own, so no setting leaks between tests.
class GuiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        kit::testing::use_headless();
        user.attach();
        gui.windows();
    }
    void TearDown() override { kit::testing::on_delay({}); }

    GUI gui;
    ConsoleCapture console;
    ScriptedUser user;
};

}  // namespace gui_test
