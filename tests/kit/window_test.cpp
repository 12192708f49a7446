// The SDL back end, each test in a child process of its own (the others run headless).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "kit/graphics.h"

namespace {

using namespace std::chrono_literals;

// Standard output of a shell command.
std::string run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
        pclose(pipe);
    }
    return out;
}

// xwininfo's report of the window with this title, or "" when there is none.
std::string window_report(const std::string& title) {
    return run("xwininfo -name '" + title + "' 2>/dev/null");
}

// Real input through the X server, as a user gives it: xdotool's fake keys and clicks, and
// a window manager's close request (WM_DELETE_WINDOW).
void user(const std::string& title, const std::string& actions) {
    run("xdotool search --sync --name '^" + title + "$' windowfocus --sync " + actions +
        " >/dev/null 2>&1");
}

void close_box(const std::string& title) {
    run("/usr/bin/python3 -c \"from Xlib import X, display, protocol\n"
        "d = display.Display(); w = d.create_resource_object('window', int('$(xdotool search "
        "--name '^" +
        title +
        "$' | head -1)'))\n"
        "p = d.intern_atom('WM_PROTOCOLS'); m = d.intern_atom('WM_DELETE_WINDOW')\n"
        "w.send_event(protocol.event.ClientMessage(window=w, client_type=p, "
        "data=(32, [m, X.CurrentTime, 0, 0, 0])), event_mask=X.NoEventMask); d.sync()\"");
}

// Exits with a status naming the first check that failed.
void check(bool ok, int status) {
    if (!ok) std::exit(status);
}

// Opens a window, drives it through the X server and ends by its close box: status 0 when
// all went right, else the number of the failed check.
[[noreturn]] void run_window_session() {
    const std::string title = "kit window test";
    initwindow(300, 200, title.c_str(), 40, 30);
    const std::string report = window_report(title);
    check(report.find("Width: 300") != std::string::npos, 10);
    check(report.find("Height: 200") != std::string::npos, 11);

    setfillstyle(SOLID_FILL, RED);
    bar(0, 0, 10, 10);
    check(getpixel(9, 9) == converttorgb(RED), 12);

    user(title, "key F1 eacute");
    check(getch() == 0 && getch() == 59 && getch() == 0xc3 && getch() == 0xa9, 13);

    user(title, "mousemove --window %1 12 34 click --repeat 2 --delay 80 1");
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (!ismouseclick(WM_LBUTTONDBLCLK)) check(std::chrono::steady_clock::now() < until, 14);
    int x = 0, y = 0;
    getmouseclick(WM_LBUTTONDBLCLK, x, y);
    check(x == 12 && y == 34, 15);
    getmouseclick(WM_LBUTTONDOWN, x, y);  // the first press of the two
    check(x == 12 && y == 34, 15);

    // Polling for a press that does not come sleeps until input comes, or a second passes.
    const std::clock_t cpu = std::clock();
    const auto wall = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) check(!ismouseclick(WM_LBUTTONDOWN), 16);
    check(std::chrono::steady_clock::now() - wall >= 2900ms, 17);
    check(std::clock() - cpu < CLOCKS_PER_SEC / 50, 18);

    closegraph(ALL_WINDOWS);
    check(window_report(title).empty(), 19);
    initwindow(200, 100, "kit window test again");
    check(getpixel(5, 5) == 0, 20);
    check(window_report("kit window test again").find("Width: 200") != std::string::npos, 21);

    std::thread([] {
        std::this_thread::sleep_for(200ms);
        close_box("kit window test again");
    }).detach();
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
