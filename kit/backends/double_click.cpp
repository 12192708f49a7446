#include "double_click.h"

#include <cstdlib>

namespace kit {

bool DoubleClick::press(std::uint32_t at_ms, Point at) {
    const auto near = [](int a, int b) {
        return std::llabs(static_cast<long long>(a) - b) <= distance;
    };
    // Unsigned subtraction keeps the interval right across the clock's wrap.
    const bool second = first_ && at_ms - first_->at_ms <= time_ms && near(at.x, first_->at.x) &&
                        near(at.y, first_->at.y);
    if (second)
        first_.reset();
    else
        first_ = Press{at_ms, at};
    return second;
}

}  // namespace kit
