// What a terminal takes, from its terminfo entry and COLORTERM.
#include <gtest/gtest.h>

#include "internal.h"

namespace {

using console::detail::TerminalKind;
using console::detail::TerminfoEntry;

// Each case pairs a terminfo entry and a COLORTERM value with the expected kind; COLORTERM only
// raises the colour depth of a found entry that clears.
TEST(TerminalKind, TerminfoAndColortermDecideSequencesAndColourDepth) {
    struct Case {
        const char* what;
        TerminfoEntry entry;
        const char* colorterm;
        TerminalKind kind;
    };
    const TerminfoEntry xterm{.found = true, .clears = true, .colours = 8};
    const TerminfoEntry xterm_256{.found = true, .clears = true, .colours = 256};
    const TerminfoEntry xterm_direct{
        .found = true, .clears = true, .colours = 16777216, .direct_colour = true};
    // A colour count of -1 still maps to colours16, just as eight colours does.
    const TerminfoEntry vt100{.found = true, .clears = true, .colours = -1};
    // Found but unable to clear: plain, the same as an entry that was not found.
    const TerminfoEntry dumb{.found = true, .clears = false, .colours = -1};
    const TerminfoEntry unknown{};  // no TERM, or one the database does not know
    // Only truecolor and 24bit in COLORTERM lift the kind to direct_colour; rxvt-xpm leaves a
    // 256-colour entry at colours256.
    const Case cases[] = {
        {"unknown", unknown, "", TerminalKind::plain},
        {"unknown, whatever COLORTERM says", unknown, "truecolor", TerminalKind::plain},
        {"dumb", dumb, "", TerminalKind::plain},
        {"dumb under a terminal that set COLORTERM", dumb, "truecolor", TerminalKind::plain},
        {"eight colours", xterm, "", TerminalKind::colours16},
        {"no colours in terminfo", vt100, "", TerminalKind::colours16},
        {"256 colours", xterm_256, "", TerminalKind::colours256},
        {"COLORTERM truecolor", xterm_256, "truecolor", TerminalKind::direct_colour},
        {"COLORTERM 24bit", xterm, "24bit", TerminalKind::direct_colour},
        {"COLORTERM of no depth", xterm_256, "rxvt-xpm", TerminalKind::colours256},
        {"terminfo RGB or Tc", xterm_direct, "", TerminalKind::direct_colour},
    };
    for (const Case& c : cases) {
        // The case's description is streamed into the failure message, so a mismatch names its
        // case.
        EXPECT_EQ(console::detail::terminal_kind(c.entry, c.colorterm), c.kind) << c.what;
    }
}

}  // namespace
