// The quick exit of both platforms (Windows' msvcrt lacks the C library's): the window's close
// box ends the program this way, from the window's thread, while the program's own thread runs
// on; the console layer registers its restore of the terminal here.
#pragma once

namespace os {

// Registers a handler for quick_exit; 0 on success. The C library's own on Linux, so
// handlers registered with std::at_quick_exit run as well there.
int at_quick_exit(void (*handler)());
// Runs the registered handlers, the last registered first, and ends the process with the
// status, with neither atexit handlers nor destructors of static objects.
[[noreturn]] void quick_exit(int status);

}  // namespace os
