#include <istream>

#include "console/console.h"
#include "console/internal.h"

namespace console {

void sync_input() {
    // Only what is already buffered: never waits for more input.
    std::streambuf* buffer = in().rdbuf();
    while (buffer->in_avail() > 0) {
        if (buffer->sbumpc() == '\n') break;
    }
    if (detail::input_is_terminal()) detail::discard_typed_ahead();
}

}  // namespace console
