// The window shows every change, on the real back end: after each of many bursts of random
// drawing from the program's thread, during which presents run, the window's pixels, read
// back from the screen, equal the canvas.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "kit/graphics.h"
#include "screen_pixels.h"

namespace {

using namespace std::chrono_literals;

constexpr int width = 600, height = 400;
constexpr char title[] = "kit present test";

void random_drawing(std::mt19937& random) {
    std::uniform_int_distribution<int> x(-20, width + 20), y(-20, height + 20), colour(0, 15),
        kind(0, 2);
    const int x0 = x(random), y0 = y(random), x1 = x(random), y1 = y(random);
    switch (kind(random)) {
        case 0:
            setfillstyle(SOLID_FILL, colour(random));
            bar(x0, y0, x1, y1);
            break;
        case 1:
            setcolor(colour(random));
            line(x0, y0, x1, y1);
            break;
        default:
            setcolor(colour(random));
            circle(x0, y0, std::abs(x1 - x0) / 4);
            break;
    }
}

// The canvas's pixel as 0xRRGGBB (getpixel gives red in the low byte).
std::uint32_t canvas_pixel(int x, int y) {
    const auto value = static_cast<std::uint32_t>(getpixel(x, y));
    return (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16 & 0xFF);
}

// Whether the window shows the canvas, read back from the screen.
bool screen_shows_canvas() {
    const std::vector<std::uint32_t> shown = screen_pixels(title, width, height);
    if (shown.size() != static_cast<std::size_t>(width) * height) return false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (shown[static_cast<std::size_t>(y) * width + x] != canvas_pixel(x, y)) return false;
    return true;
}

// Exits with 0 when the screen shows the canvas at the end of every burst of drawing, else
// with the number of the first burst after which it did not.
[[noreturn]] void draw_and_compare() {
    initwindow(width, height, title, 20, 20);
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> burst(1, 300);
    for (int round = 1; round <= 80; ++round) {
        for (int n = burst(random); n > 0; --n) random_drawing(random);
        // No call that waits for input: only the kit's own presents may show the last changes.
        // A change left unshown stays so; a loaded machine may only take its time to show it.
        const auto deadline = std::chrono::steady_clock::now() + 3s;
        while (!screen_shows_canvas()) {
            if (std::chrono::steady_clock::now() > deadline) std::exit(round);
            std::this_thread::sleep_for(20ms);
        }
    }
    std::exit(0);
}

TEST(KitPresentDeathTest, AfterRandomDrawingTheScreenShowsTheCanvas) {
#ifndef _WIN32
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(draw_and_compare(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
