/*
 * Runs the headless test mode on a virtual clock, with scripted handlers held in file-scope state.
 * headless_idle runs when the program would block for input. If the idle handler pushes nothing,
 * headless_idle throws InputExhausted so a test cannot hang. use_headless closes any window, then
 * clears the clock, the queue, the handlers, the style and the window record.
 */
#include "kit/testing.h"

#include <atomic>

#include "kit/clock_control.h"
#include "kit/graphics.h"
#include "kit/headless.h"
#include "kit/input.h"
#include "kit/screen.h"
#include "kit/style.h"

namespace kit {

namespace {

std::atomic<bool> headless_mode{false};
std::function<void()> idle_handler;
std::function<void(int)> delay_handler;

}  // namespace

bool headless() { return headless_mode; }

void headless_idle() {
    const unsigned long long before = input().pushes();
    if (idle_handler) idle_handler();
    // Compares push counts, so a handler that queues either a key or a mouse press counts as
    // having given more input.
    if (input().pushes() == before) throw testing::InputExhausted{};
}

void headless_delay_starts(int ms) {
    // Runs before the clock advances, so the handler sees the picture that the pause is showing.
    if (delay_handler) delay_handler(ms);
}

}  // namespace kit

namespace kit::testing {

void use_headless() {
    closegraph(ALL_WINDOWS);
    headless_mode = true;
    use_virtual_clock();
    input().clear();
    idle_handler = nullptr;
    delay_handler = nullptr;
    style() = Style{};
    // The window record is cleared under the lock that the kit thread also takes.
    std::lock_guard lock(screen().mutex);
    screen().window = WindowInfo{};
}

long long elapsed_ms() { return virtual_elapsed_ms(); }

void advance_clock(int ms) { advance_virtual_clock(ms); }

void press_key(int code) { input().push_key(code); }

void press_mouse(int kind, int x, int y) { input().push_press(kind, {x, y}); }

void on_idle(std::function<void()> handler) { idle_handler = std::move(handler); }

void on_delay(std::function<void(int ms)> handler) { delay_handler = std::move(handler); }

WindowInfo window() {
    std::lock_guard lock(screen().mutex);
    return screen().window;
}

}  // namespace kit::testing
