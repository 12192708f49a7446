#include <unistd.h>

#include <cstdlib>

#include "internal.h"

// Last: they define macros with everyday names.
#include <curses.h>
#include <term.h>

namespace console::detail {

namespace {

TerminfoEntry read_terminfo(const char* term) {
    TerminfoEntry entry;
    if (term == nullptr || *term == '\0') return entry;
    // Fails also for an entry that is generic or of a printing terminal.
    int error = 0;  // given, so that a failure is only reported, never printed
    if (setupterm(term, STDOUT_FILENO, &error) != OK) return entry;
    entry.found = true;
    const char* const clearing = tigetstr("clear");
    entry.clears = clearing != nullptr && clearing != reinterpret_cast<const char*>(-1);
    entry.colours = tigetnum("colors");
    entry.direct_colour = tigetflag("RGB") == 1 || tigetnum("RGB") > 0 || tigetflag("Tc") == 1;
    del_curterm(cur_term);
    return entry;
}

}  // namespace

TerminalKind output_terminal_kind() {
    static const TerminalKind kind = [] {
        const char* const colorterm = std::getenv("COLORTERM");
        return terminal_kind(read_terminfo(std::getenv("TERM")),
                             colorterm != nullptr ? colorterm : "");
    }();
    return kind;
}

}  // namespace console::detail
