/*
 * Maps special keys to PC keyboard code sequences and implements the input shared between threads.
 * Each push happens under the mutex and raises the push counter, then wakes waiters after the lock
 * is released. Readers lock once for each look. wait_for_push sleeps on the condition variable
 * until the counter differs from the value the caller saw, so a push that lands between a caller's
 * look and its wait is not missed.
 */
#include "input.h"

namespace kit {

std::vector<int> codes_of(Key key) {
    switch (key) {
        case Key::backspace: return {8};
        case Key::tab: return {9};
        case Key::enter: return {13};
        case Key::escape: return {27};
        // An extended key reads as two codes, 0 and then its scan code: Up gives 0 then 72, so a
        // program reads it with two getch calls.
        case Key::up: return {0, 72};
        case Key::down: return {0, 80};
        case Key::left: return {0, 75};
        case Key::right: return {0, 77};
        case Key::home: return {0, 71};
        case Key::end: return {0, 79};
        case Key::page_up: return {0, 73};
        case Key::page_down: return {0, 81};
        case Key::insert: return {0, 82};
        case Key::del: return {0, 83};
        case Key::centre: return {0, 76};
        case Key::f1: return {0, 59};
        case Key::f2: return {0, 60};
        case Key::f3: return {0, 61};
        case Key::f4: return {0, 62};
        case Key::f5: return {0, 63};
        case Key::f6: return {0, 64};
        case Key::f7: return {0, 65};
        case Key::f8: return {0, 66};
        case Key::f9: return {0, 67};
        case Key::f10: return {0, 68};
        case Key::f11: return {0, 133};
        case Key::f12: return {0, 134};
    }
    // Reached only by a value outside the enum, which gives no codes.
    return {};
}

void Input::push_key(int code) {
    {
        std::lock_guard lock(mutex_);
        keys_.push_back(code);
        ++pushes_;
    }
    // Waiters are notified after the lock is released, so they do not wake only to block on the
    // mutex.
    changed_.notify_all();
}

void Input::push_press(int kind, Point at) {
    const int slot = slot_of(kind);
    // Kinds without a slot are dropped without counting a push, so they wake no waiter.
    if (slot < 0) return;
    {
        std::lock_guard lock(mutex_);
        // This overwrites any unread press of the same kind; only the latest position is kept.
        presses_[slot] = at;
        ++pushes_;
    }
    changed_.notify_all();
}

bool Input::has_key() {
    std::lock_guard lock(mutex_);
    return !keys_.empty();
}

std::optional<int> Input::take_key() {
    std::lock_guard lock(mutex_);
    if (keys_.empty()) return std::nullopt;
    const int code = keys_.front();
    keys_.pop_front();
    return code;
}

bool Input::pending(int kind) {
    const int slot = slot_of(kind);
    std::lock_guard lock(mutex_);
    return slot >= 0 && presses_[slot].has_value();
}

std::optional<Point> Input::take_press(int kind) {
    const int slot = slot_of(kind);
    if (slot < 0) return std::nullopt;
    std::lock_guard lock(mutex_);
    std::optional<Point> press = presses_[slot];
    // Taking clears the slot, so a second take without a new press gives nothing.
    presses_[slot].reset();
    return press;
}

unsigned long long Input::pushes() {
    std::lock_guard lock(mutex_);
    return pushes_;
}

void Input::wait_for_push(unsigned long long seen, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    const auto came = [&] { return pushes_ != seen; };
    // max() chooses the untimed wait, which avoids a wait_for on the largest possible duration.
    if (limit == std::chrono::milliseconds::max())
        changed_.wait(lock, came);
    else
        changed_.wait_for(lock, limit, came);
}

void Input::clear() {
    std::lock_guard lock(mutex_);
    keys_.clear();
    presses_.fill(std::nullopt);
    pushes_ = 0;
}

// The slot numbers 0 to 3 index presses_ and match its size of 4.
int Input::slot_of(int kind) {
    switch (kind) {
        case press::left: return 0;
        case press::left_double: return 1;
        case press::right: return 2;
        case press::middle: return 3;
        default: return -1;
    }
}

}  // namespace kit
