#include <termios.h>
#include <unistd.h>

#include <iostream>

#include "internal.h"
#include "screen_record.h"

namespace console::detail {

bool stdout_is_terminal() { return isatty(STDOUT_FILENO); }
bool stdin_is_terminal() { return isatty(STDIN_FILENO); }

// A terminal without settable default colours keeps text in the colours it was written in.
bool repaints_from_record() { return true; }

bool typed_lines_echo() {
    termios mode;
    return tcgetattr(STDIN_FILENO, &mode) == 0 && (mode.c_lflag & ECHO);
}

void clear_terminal() {
    // A terminal that takes no sequences gets what a redirected clear leaves, and some room.
    std::cout << (output_terminal_kind() == TerminalKind::plain ? "\f\n\n\n" : clear_sequence)
              << std::flush;
    screen_record().clear();
}

std::streambuf* standard_input() { return std::cin.rdbuf(); }

void discard_typed_ahead() { tcflush(STDIN_FILENO, TCIFLUSH); }

}  // namespace console::detail
