// What the kit needs of a window system: one implementation per platform, and a headless
// one for tests. The kit's calls go through this and never ask which one they have.
#pragma once
#include <chrono>
#include <memory>

#include "window_request.h"

namespace kit {

class Backend {
public:
    virtual ~Backend() = default;

    // Shows the window and returns once its first frame is up; a program that cannot open one
    // ends with one line on standard error and status 1.
    virtual void open(const WindowRequest& request) = 0;
    virtual void close() = 0;
    // The screen's picture changed: show it within a frame. Called under the screen's lock.
    virtual void present() = 0;
    // Returns once the input got more than `seen` pushes, or after `limit`.
    virtual void wait_for_input(unsigned long long seen, std::chrono::milliseconds limit) = 0;
    // The program's delay(), and the waits of the kit and the console layer.
    virtual void delay(int ms) = 0;
    virtual void sleep(int ms) = 0;
    // Sounds a tone and returns when it has sounded; frequency 0 only takes the time.
    virtual void tone(int frequency, int ms) = 0;
};

// The window system of the platform the kit is built for.
std::unique_ptr<Backend> platform_backend();

}  // namespace kit
