// The kit's whole process-wide state, in one object that tests reset as one.
#pragma once
#include <memory>

#include "backend.h"
#include "input.h"
#include "screen.h"
#include "style.h"
#include "window_request.h"

namespace kit {

struct Context {
    Screen screen;
    Input input;
    Style style;
    Icon icon;                         // of the windows opened later
    int scale = 0;                     // of the windows opened later
    bool takes_focus = true;           // of the windows opened later
    std::unique_ptr<Backend> backend;  // made for the platform on first use
};

// Lives until the process ends: the back end's thread may use it during exit.
Context& context();
Backend& backend();
Screen& screen();
Input& input();
Style& style();

// Closes the open window, if any.
void close_window();
// Closes the window and starts again from a fresh state on the given back end.
void reset_context(std::unique_ptr<Backend> backend);

}  // namespace kit
