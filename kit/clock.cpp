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
        virtual_ms += ms;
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

}  // namespace kit
