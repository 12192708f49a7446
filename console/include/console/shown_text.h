// Text that comes from outside the program (a file, the command line), made safe to show.
#pragma once
#include <string>
#include <string_view>

namespace console {

// The text with every control character written visibly, so that a terminal shows it
// instead of obeying it: C0 controls as ^@ to ^_, DEL as ^?, C1 controls as the ESC sequence
// they stand for, "^[" and a character (CSI is "^[["). A lone byte 0x80 to 0x9F, a control
// to 8-bit terminals, becomes U+FFFD. Line ends, Tabs, zero bytes, valid UTF-8 and other
// bytes stay as they are.
std::string shown_text(std::string_view text);

}  // namespace console
