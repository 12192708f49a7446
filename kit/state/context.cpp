/*
 * Holds the kit's one state object and its accessors, and closes or resets that state. The back
 * end is made for the platform on first use. close_window clears the window record and canvas
 * under the screen lock, then calls the back end's close after the lock is released.
 */
#include "context.h"

namespace kit {

Context& context() {
    static Context* const instance = new Context;
    return *instance;
}

Backend& backend() {
    Context& c = context();
    if (!c.backend) c.backend = platform_backend();
    return *c.backend;
}

Screen& screen() { return context().screen; }
Input& input() { return context().input; }
Style& style() { return context().style; }

void close_window() {
    Screen& s = screen();
    {
        std::lock_guard lock(s.mutex);
        // A second close returns here, so the back end is closed once per open window.
        if (!s.window.open) return;
        s.window.open = false;
        s.canvas = Canvas{};
    }
    backend().close();
}

void reset_context(std::unique_ptr<Backend> backend) {
    // The window is closed on the old back end before the new one replaces it.
    close_window();
    Context& c = context();
    c.input.clear();
    c.style = Style{};
    c.icon = Icon{};
    c.scale = 0;
    c.takes_focus = true;
    c.backend = std::move(backend);
    // The window record is reset last, so its opened count starts again at 0.
    std::lock_guard lock(c.screen.mutex);
    c.screen.window = WindowInfo{};
}

}  // namespace kit
