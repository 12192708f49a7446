#include <sys/ioctl.h>
#include <unistd.h>

#include <iostream>

#include "internal.h"
#include "screen_record.h"

namespace console::detail {

namespace {

// What a terminal that does not tell its size most likely has.
winsize screen_size() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
        size.ws_row = 24;
        size.ws_col = 80;
    }
    return size;
}

}  // namespace

void set_terminal_colours(Colours colours) {
    const TerminalKind kind = output_terminal_kind();
    if (kind == TerminalKind::plain) return;
    restore_colours_at_exit();
    std::ostream& terminal = std::cout;  // not out(): sequences are no part of what it shows
    if (terminal_sets_default_colours()) {
        terminal << default_colours_sequence(colours) << std::flush;
        return;
    }
    // Shown text keeps the colours it was written in: clear and write it again in the new ones.
    const winsize size = screen_size();
    terminal << text_colours_sequence(colours, kind) << clear_sequence
             << screen_record().visible(size.ws_row, size.ws_col) << std::flush;
}

}  // namespace console::detail
