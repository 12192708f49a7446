#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "internal.h"

namespace console::detail {

bool input_lost() {
    termios mode;
    // A terminal that has hung up answers EIO; anything that is no terminal, ENOTTY.
    if (tcgetattr(STDIN_FILENO, &mode) != 0) return errno == EIO;
    // A terminal still there whose read failed, as a read from the background does.
    return std::ferror(stdin) != 0;
}

}  // namespace console::detail
