/*
 * Drops the current input line, then, on a terminal, any keys typed ahead.
 */
#include "console/console.h"
#include "internal.h"

namespace console {

void sync_input() {
    detail::discard_input_line();
    if (detail::input_is_terminal()) detail::discard_typed_ahead();
}

}  // namespace console
