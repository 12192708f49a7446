// The window's input as the program reads it: a queue of key codes and one pending press
// per mouse-press kind. The kit thread produces, the program consumes.
#pragma once
#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "kit/canvas.h"

namespace kit {

class Input {
public:
    void push_key(int code);
    // A press of WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN or WM_MBUTTONDOWN replaces an
    // unread one of its kind; other kinds are ignored.
    void push_press(int kind, Point at);

    bool has_key();
    std::optional<int> take_key();

    bool pending(int kind);
    std::optional<Point> take_press(int kind);

    // Counts every push, so a caller can tell whether anything came meanwhile.
    unsigned long long pushes();
    // Returns once there were more than `seen` pushes, or after `limit` (no limit: max()).
    void wait_for_push(unsigned long long seen, std::chrono::milliseconds limit);
    void clear();

private:
    static int slot_of(int kind);  // -1 for an unknown kind

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<int> keys_;
    std::array<std::optional<Point>, 4> presses_;
    unsigned long long pushes_ = 0;
};

// The kit's input: one queue for whichever window is open.
Input& input();

}  // namespace kit
