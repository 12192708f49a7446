// Shared by the window tests: colours as getpixel reports them, a console capture and a
// fixture that opens the window headless.
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/testing.h"
#include "kit/graphics.h"
#include "kit/testing.h"
#include "phonebook/gui.h"

namespace gui_test {

constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int kBlack = rgb(0, 0, 0);
constexpr int kBlue = rgb(0, 0, 128);
constexpr int kRed = rgb(128, 0, 0);
constexpr int kLightGray = rgb(192, 192, 192);
constexpr int kDarkGray = rgb(128, 128, 128);
constexpr int kWhite = rgb(255, 255, 255);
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

// Console text and console events (tones) of the code under test.
struct ConsoleCapture {
    std::istringstream in;
    std::ostringstream out;
    std::vector<std::string> events;

    ConsoleCapture() {
        console::testing::attach(in, out);
        console::testing::on_event([this](std::string_view e) { events.emplace_back(e); });
    }
    ~ConsoleCapture() {
        console::testing::on_event({});
        console::testing::detach();
    }
    std::vector<std::string> tones() const {
        std::vector<std::string> t;
        for (const std::string& e : events)
            if (e.starts_with("beep")) t.push_back(e);
        return t;
    }
};

// A fresh window with a GUI of its own, so no setting leaks between tests.
class GuiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        kit::testing::use_headless();
        gui.windows();
    }
    void TearDown() override {
        kit::testing::on_idle({});
        kit::testing::on_delay({});
    }

    // Runs a dialog that waits for clicks; true when it waited past the scripted input.
    template <class Dialog>
    bool keepsWaiting(Dialog dialog) {
        try {
            dialog();
        } catch (const kit::testing::InputExhausted&) {
            return true;
        }
        return false;
    }

    GUI gui;
    ConsoleCapture console;
};

}  // namespace gui_test
