// The open window's picture, shared by the program that draws and the kit thread that shows it.
#pragma once
#include <mutex>

#include "kit/canvas.h"
#include "kit/testing.h"

namespace kit {

struct Screen {
    std::mutex mutex;    // guards everything below
    Canvas canvas;       // empty while no window is open
    bool dirty = false;  // changed since it was last shown
    testing::WindowInfo window;
    // Called under the lock when a shown picture changes, to wake whoever shows it.
    void (*on_change)() = nullptr;

    void mark_changed() {
        if (!dirty && on_change != nullptr) on_change();
        dirty = true;
    }
};

Screen& screen();

// Runs draw(canvas) under the lock and marks the picture changed.
template <class Draw>
void draw_on_screen(Draw draw) {
    Screen& s = screen();
    std::lock_guard lock(s.mutex);
    draw(s.canvas);
    s.mark_changed();
}

}  // namespace kit
