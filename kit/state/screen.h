// The open window's picture, shared by the program that draws and the thread that shows it.
#pragma once
#include <mutex>

#include "canvas.h"
#include "window_request.h"

namespace kit {

struct Screen {
    std::mutex mutex;    // guards everything below
    Canvas canvas;       // empty while no window is open
    bool dirty = false;  // changed since it was last shown
    WindowInfo window;
};

Screen& screen();
// Marks the picture changed and asks the back end to show it; the caller holds the lock.
void mark_changed(Screen& s);

// Runs draw(canvas) under the lock and marks the picture changed.
template <class Draw>
void draw_on_screen(Draw draw) {
    Screen& s = screen();
    std::lock_guard lock(s.mutex);
    draw(s.canvas);
    mark_changed(s);
}

}  // namespace kit
