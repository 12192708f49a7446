#include <algorithm>
#include <array>

#include "internal.h"

namespace console::detail {

namespace {

// Shift, Ctrl and Alt (either side), Caps Lock, the Windows keys, Num Lock and Scroll Lock.
constexpr std::array<int, 14> modifier_keys{0x10, 0x11, 0x12, 0xa0, 0xa1, 0xa2, 0xa3,
                                            0xa4, 0xa5, 0x14, 0x5b, 0x5c, 0x90, 0x91};

}  // namespace

bool is_pause_key(ConsoleKeyEvent event) {
    return event.down && std::find(modifier_keys.begin(), modifier_keys.end(), event.virtual_key) ==
                             modifier_keys.end();
}

}  // namespace console::detail
