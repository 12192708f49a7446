// The back end of tests: windows are framebuffers only, time is virtual, and a test's idle
// handler stands in for the user.
#pragma once
#include <functional>

#include "backend.h"

namespace kit {

class HeadlessBackend : public Backend {
public:
    void open(const WindowRequest&) override {}
    void close() override {}
    void present() override {}
    // Calls the idle handler; throws testing::InputExhausted when it queued nothing.
    void wait_for_input(unsigned long long seen, std::chrono::milliseconds limit) override;
    void delay(int ms) override;
    void sleep(int ms) override;
    void tone(int frequency, int ms) override;

    long long elapsed_ms = 0;
    std::function<void()> on_idle;
    std::function<void(int ms)> on_delay;  // before the clock moves
};

}  // namespace kit
