// The window's input as the program reads it: a queue of key codes and one pending press
// per mouse-press kind. The kit thread produces, the program consumes.
#pragma once
#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "canvas.h"

namespace kit {

// The kinds of mouse press the program reads, numbered as the window messages it names them by.
namespace press {
constexpr int left = 513;
constexpr int left_double = 515;
constexpr int right = 516;
constexpr int middle = 519;
}  // namespace press

// The keys that the program reads as codes rather than as typed text; each back end names its
// window system's keys by these. F1 to F12 stand in a row, for function_key.
enum class Key {
    backspace,
    tab,
    enter,
    escape,
    up,
    down,
    left,
    right,
    home,
    end,
    page_up,
    page_down,
    insert,
    del,
    centre,  // the keypad's 5 without NumLock
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12
};

// Function key n, from 1 to 12.
constexpr Key function_key(int n) { return static_cast<Key>(static_cast<int>(Key::f1) + n - 1); }

// The codes the program reads for a key: 8 Backspace, 9 Tab, 13 Enter, 27 Escape; the others,
// the PC keyboard's extended keys, as 0 and a second code.
std::vector<int> codes_of(Key key);

class Input {
public:
    void push_key(int code);
    // A press of one of the kinds above replaces an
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
