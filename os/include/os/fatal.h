// The kit's end for what the program cannot run without (a display, its fonts).
#pragma once
#include <string_view>

namespace os {

// Writes "program: message" as one line to standard error and exits with status 1; where
// standard error reaches no one, the message shows in a message box (os/message_box.h).
[[noreturn]] void fatal(std::string_view message);
// The same line, then the quick exit (os/quick_exit.h): for a thread that fails while the
// program's own thread runs on, which neither atexit handlers nor destructors may race.
[[noreturn]] void fatal_quick(std::string_view message);

}  // namespace os
