#include "internal.h"

namespace console::detail {

namespace {

// Where a complete DA1 answer (ESC [ ? parameters c) begins, or npos.
std::size_t device_attributes_answer(std::string_view bytes) {
    for (std::size_t start = bytes.find("\x1b[?"); start != std::string_view::npos;
         start = bytes.find("\x1b[?", start + 1)) {
        std::size_t at = start + 3;
        while (at < bytes.size() && ((bytes[at] >= '0' && bytes[at] <= '9') || bytes[at] == ';'))
            ++at;
        if (at < bytes.size() && bytes[at] == 'c') return start;
    }
    return std::string_view::npos;
}

// An OSC 11 answer, ended by BEL or ST.
bool has_background_answer(std::string_view bytes) {
    const std::size_t start = bytes.find("\x1b]11;");
    if (start == std::string_view::npos) return false;
    const std::string_view rest = bytes.substr(start);
    return rest.find('\x07') != std::string_view::npos ||
           rest.find("\x1b\\") != std::string_view::npos;
}

}  // namespace

TerminalAnswer parse_terminal_answer(std::string_view bytes) {
    const std::size_t device = device_attributes_answer(bytes);
    return {has_background_answer(bytes.substr(0, device)), device != std::string_view::npos};
}

}  // namespace console::detail
