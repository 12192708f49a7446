/*
 * On POSIX no box is ever shown, so every caller falls back to standard error.
 */
#include "os/message_box.h"

namespace os {

bool message_box_if_unseen(int, std::string_view) { return false; }

}  // namespace os
