/*
 * Sleeping goes through two shared atomics: once use_virtual_clock sets the switch and zeroes the
 * count, sleep_ms adds its milliseconds to the count instead of sleeping, and virtual_elapsed_ms
 * reads it.
 */
#include "kit/clock.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "kit/clock_control.h"

namespace kit {

namespace {
std::atomic<bool> virtual_clock{false};
std::atomic<long long> virtual_ms{0};
}  // namespace

void sleep_ms(int ms) {
    if (ms <= 0) return;
    if (virtual_clock) {
        advance_virtual_clock(ms);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool clock_is_virtual() { return virtual_clock; }

void use_virtual_clock() {
    virtual_clock = true;
    virtual_ms = 0;
}

long long virtual_elapsed_ms() { return virtual_ms; }

void advance_virtual_clock(int ms) {
    // Zero and negative amounts leave the count as it is.
    if (ms > 0) virtual_ms += ms;
}

}  // namespace kit
