/*
 * Simulates the window and time for tests: delays and tones only advance a virtual clock, and each
 * wait for input runs the test's idle handler.
 */
#include "backend_headless.h"

#include "context.h"
#include "kit/testing.h"

namespace kit {

void HeadlessBackend::wait_for_input(unsigned long long seen, std::chrono::milliseconds) {
    if (on_idle) on_idle();
    if (input().pushes() == seen) throw testing::InputExhausted{};
}

void HeadlessBackend::delay(int ms) {
    if (on_delay) on_delay(ms);
    sleep(ms);
}

void HeadlessBackend::sleep(int ms) {
    // A zero or negative sleep leaves the clock unchanged.
    if (ms > 0) elapsed_ms += ms;
}

void HeadlessBackend::tone(int, int ms) { sleep(ms); }

}  // namespace kit
