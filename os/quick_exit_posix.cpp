/*
 * On POSIX both calls pass straight to the C library's at_quick_exit and quick_exit.
 */
#include "os/quick_exit.h"

#include <cstdlib>

namespace os {

int at_quick_exit(void (*handler)()) { return std::at_quick_exit(handler); }

void quick_exit(int status) { std::quick_exit(status); }

}  // namespace os
