#include "screen_record.h"

#include <algorithm>

namespace console {

namespace {

bool is_utf8_continuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

// Rows a line takes on the screen: at least one, more when it wraps.
int rows_taken(std::string_view line, int columns) {
    int width = 0;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\t') {
            width = (width / 8 + 1) * 8;
        } else if (byte >= 0x20 && byte != 0x7f && !is_utf8_continuation(byte)) {
            ++width;
        }
    }
    return std::max(1, (width + columns - 1) / columns);
}

}  // namespace

void ScreenRecord::add(std::string_view text) {
    text_.append(text);
    if (text_.size() <= max_bytes_) return;
    // Down to half, so that trimming is rare; whole lines go where possible.
    std::size_t cut = text_.size() - max_bytes_ / 2;
    const std::size_t newline = text_.find('\n', cut);
    if (newline != std::string::npos) cut = newline + 1;
    text_.erase(0, cut);
}

std::string ScreenRecord::visible(int rows, int columns) const {
    const std::string_view text = text_;
    std::size_t shown_from = text.size();
    std::size_t line_end = text.size();
    int rows_used = 0;
    // From the cursor's line up; that line shows even when it alone overfills the screen.
    for (bool cursor_line = true;; cursor_line = false) {
        const std::size_t newline = line_end == 0 ? std::string_view::npos
                                                  : text.rfind('\n', line_end - 1);
        const std::size_t line_begin = newline == std::string_view::npos ? 0 : newline + 1;
        rows_used += rows_taken(text.substr(line_begin, line_end - line_begin), columns);
        if (rows_used > rows && !cursor_line) break;
        shown_from = line_begin;
        if (newline == std::string_view::npos) break;
        line_end = newline;
    }
    std::string shown;
    for (const char c : text.substr(shown_from)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 ? byte != 0x7f : byte == '\n' || byte == '\t') shown.push_back(c);
    }
    return shown;
}

ScreenRecord& screen_record() {
    // Enough for the largest screens; what scrolled off them is never repainted.
    static ScreenRecord record(128 * 1024);
    return record;
}

}  // namespace console
