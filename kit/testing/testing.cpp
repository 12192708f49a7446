/*
 * Gives tests hooks over the headless back end held in the shared context. use_headless hands a
 * new back end to reset_context and keeps a raw pointer to it. Each hook that needs the back end
 * installs one first if none exists yet. window copies the kit's record under the screen lock.
 */
#include "kit/testing.h"

#include "backend_headless.h"
#include "context.h"

namespace kit::testing {

namespace {

HeadlessBackend* headless = nullptr;  // owned by the context

HeadlessBackend& headless_backend() {
    // The first hook used without use_headless starts the headless state itself.
    if (headless == nullptr) use_headless();
    return *headless;
}

}  // namespace

void use_headless() {
    auto backend = std::make_unique<HeadlessBackend>();
    // The pointer is taken before ownership moves into the context, which then keeps the object
    // alive.
    headless = backend.get();
    reset_context(std::move(backend));
}

long long elapsed_ms() { return headless_backend().elapsed_ms; }

// Virtual time moves forward through the back end's sleep.
void advance_clock(int ms) { headless_backend().sleep(ms); }

void press_key(int code) { input().push_key(code); }

void press_mouse(int kind, int x, int y) { input().push_press(kind, {x, y}); }

void on_idle(std::function<void()> handler) { headless_backend().on_idle = std::move(handler); }

void on_delay(std::function<void(int ms)> handler) {
    headless_backend().on_delay = std::move(handler);
}

WindowInfo window() {
    std::lock_guard lock(screen().mutex);
    const kit::WindowInfo& w = screen().window;
    // Copied field by field because the test WindowInfo and the kit's WindowInfo are separate
    // types.
    return {w.open, w.width, w.height, w.left, w.top, w.title, w.opened, w.takes_focus};
}

}  // namespace kit::testing
