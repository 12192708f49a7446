#include "input.h"


namespace kit {

void Input::push_key(int code) {
    {
        std::lock_guard lock(mutex_);
        keys_.push_back(code);
        ++pushes_;
    }
    changed_.notify_all();
}

void Input::push_press(int kind, Point at) {
    const int slot = slot_of(kind);
    if (slot < 0) return;
    {
        std::lock_guard lock(mutex_);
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
