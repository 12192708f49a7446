// Test access to the kit: a headless back end, a virtual clock and the input queues.
// Only tests and benchmarks include this header.
#pragma once
#include <functional>
#include <stdexcept>
#include <string>

namespace kit::testing {

// Thrown by a blocking input call (getch, or ismouseclick polled with nothing pending)
// on the headless back end when the idle handler has nothing more to give.
struct InputExhausted : std::runtime_error {
    InputExhausted() : std::runtime_error("scripted input exhausted") {}
};

// Starts the kit's state afresh on the headless back end: windows are framebuffers only,
// delay() and tones advance a virtual clock, the queues and handlers are empty.
void use_headless();

long long elapsed_ms();      // virtual time spent in delay() and tones
void advance_clock(int ms);  // for layers that take time, e.g. a tone

void press_key(int code);                  // queue one key code, as typed
void press_mouse(int kind, int x, int y);  // a press of WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, ...

// Called when the program waits for input and none is queued; it may queue more.
// When it queues nothing, the waiting call throws InputExhausted. Default: queues nothing.
void on_idle(std::function<void()> handler);
// Called at the start of every delay(ms), before the clock moves: lets a test look at the
// picture that a pause is showing.
void on_delay(std::function<void(int ms)> handler);

// The window as the kit has it now.
struct WindowInfo {
    bool open = false;
    int width = 0, height = 0, left = 0, top = 0;
    std::string title;
    int opened = 0;  // windows opened since the kit's state was last reset
    bool takes_focus = true;
};
WindowInfo window();

}  // namespace kit::testing
