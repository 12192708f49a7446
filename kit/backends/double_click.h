// Which left presses are the second press of a double click, by the original platform's rule.
#pragma once
#include <cstdint>
#include <optional>

#include "canvas.h"

namespace kit {

class DoubleClick {
public:
    static constexpr std::uint32_t time_ms = 500;
    static constexpr int distance = 4;  // pixels on each axis

    // Takes each left press in order, at a time in milliseconds from a clock that may wrap
    // (such as SDL's event timestamps). True when it completes a double click: it comes within
    // time_ms of the press before it and within distance of it. A press that completes one
    // starts no new pair, so a third quick press is a single one again.
    bool press(std::uint32_t at_ms, Point at);

private:
    struct Press {
        std::uint32_t at_ms;
        Point at;
    };
    std::optional<Press> first_;
};

}  // namespace kit
