#include "internal.h"

namespace console::detail {

TerminalKind terminal_kind(const TerminfoEntry& entry, std::string_view colorterm) {
    // A terminal that cannot even clear its screen, or one nothing is known of, could show
    // sequences as text.
    if (!entry.found || !entry.clears) return TerminalKind::plain;
    if (colorterm == "truecolor" || colorterm == "24bit" || entry.direct_colour)
        return TerminalKind::direct_colour;
    if (entry.colours >= 256) return TerminalKind::colours256;
    return TerminalKind::colours16;
}

}  // namespace console::detail
