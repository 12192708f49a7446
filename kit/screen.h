// The open window's picture, shared by the program that draws and the kit thread that shows it.
#pragma once
#include <atomic>
#include <mutex>

#include "kit/canvas.h"
#include "kit/testing.h"

namespace kit {

struct Screen {
    std::mutex mutex;    // guards everything below
    Canvas canvas;       // empty while no window is open
    bool dirty = false;  // changed since it was last shown
    testing::WindowInfo window;
    // Told when the picture turns changed, so whoever shows it need not keep looking.
    std::atomic<void (*)()> on_change = nullptr;
};

Screen& screen();

// Runs draw(canvas) under the lock and marks the picture changed.
template <class Draw>
void draw_on_screen(Draw draw) {
    Screen& s = screen();
    bool was_shown = false;
    {
        std::lock_guard lock(s.mutex);
        draw(s.canvas);
        was_shown = !s.dirty;
        s.dirty = true;
    }
    if (void (*const tell)() = s.on_change; was_shown && tell != nullptr) tell();
}

}  // namespace kit
