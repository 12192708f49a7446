// The SDL back end, each test in a child process of its own (the others run headless).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "kit/graphics.h"

namespace {

using namespace std::chrono_literals;

void push(SDL_Event event) {
    if (SDL_PushEvent(&event) != 1) std::exit(3);
}

// xwininfo's report of the window with this title, or "" when there is none.
std::string window_report(const std::string& title) {
    std::string report;
    if (FILE* out = popen(("xwininfo -name '" + title + "' 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, out) != nullptr) report += buffer;
        pclose(out);
    }
    return report;
}

// Exits with a status naming the first check that failed.
void check(bool ok, int status) {
    if (!ok) std::exit(status);
}

// Opens a window, drives it with SDL events as the X server would send them, and ends by
// its close box: status 0 when all went right, else the number of the failed check.
[[noreturn]] void run_window_session() {
    initwindow(300, 200, "kit window test", 40, 30);
    const std::string report = window_report("kit window test");
    check(report.find("Width: 300") != std::string::npos, 10);
    check(report.find("Height: 200") != std::string::npos, 11);

    setfillstyle(SOLID_FILL, RED);
    bar(0, 0, 10, 10);
    check(getpixel(9, 9) == converttorgb(RED), 12);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F1;
    push(key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "\xc3\xa9");
    push(text);
    check(getch() == 0 && getch() == 59 && getch() == 0xe9, 13);

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.clicks = 2;
    press.button.x = 12;
    press.button.y = 34;
    push(press);
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (!ismouseclick(WM_LBUTTONDBLCLK)) check(std::chrono::steady_clock::now() < until, 14);
    int x = 0, y = 0;
    getmouseclick(WM_LBUTTONDBLCLK, x, y);
    check(x == 12 && y == 34, 15);

    // Polling for a press that does not come leaves the processor to others.
    const std::clock_t cpu = std::clock();
    const auto wall = std::chrono::steady_clock::now();
    for (int i = 0; i < 30; ++i) check(!ismouseclick(WM_LBUTTONDOWN), 16);
    check(std::chrono::steady_clock::now() - wall >= 250ms, 17);
    check(std::clock() - cpu < CLOCKS_PER_SEC / 20, 18);

    closegraph(ALL_WINDOWS);
    check(window_report("kit window test").empty(), 19);
    initwindow(200, 100, "kit window test again");
    check(getpixel(5, 5) == 0, 20);
    check(window_report("kit window test again").find("Width: 200") != std::string::npos, 21);

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    push(close);
    getch();  // the close box ends the program while it waits
    std::exit(22);
}

TEST(KitWindowDeathTest, WithoutADisplayTheProgramSaysSoAndEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            initwindow(100, 100, "no display");
        },
        ::testing::ExitedWithCode(1),
        "^[^\n]*: cannot open a window: no display \\(is DISPLAY set\\?\\)\n$");
}

TEST(KitWindowDeathTest, WindowShowsTakesInputAndItsCloseBoxEndsTheProgram) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(run_window_session(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
