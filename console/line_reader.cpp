/*
 * Hands input on in pieces that end at a line end, a full piece or the source's end. underflow
 * fills the piece and records whether its line is still open, and discard_line uses that to refill
 * only while the line it drops goes on.
 */
#include "line_reader.h"

#include <algorithm>

namespace console {

void LineReader::set_source(std::streambuf* source) {
    source_ = source;
    line_open_ = false;
    setg(nullptr, nullptr, nullptr);
}

LineReader::int_type LineReader::underflow() {
    std::size_t length = 0;
    while (length < piece_.size()) {
        const int_type c = source_->sbumpc();
        if (traits_type::eq_int_type(c, traits_type::eof())) break;
        piece_[length++] = traits_type::to_char_type(c);
        if (piece_[length - 1] == '\n') break;
    }
    if (length == 0) {
        line_open_ = false;
        if (end_listener_) end_listener_();
        return traits_type::eof();
    }
    // A piece that ends without a line end, because it is full or the source ran out, leaves the
    // line open.
    line_open_ = piece_[length - 1] != '\n';
    if (listener_) listener_(std::string_view(piece_.data(), length));
    setg(piece_.data(), piece_.data(), piece_.data() + length);
    return traits_type::to_int_type(piece_.front());
}

void LineReader::discard_line() {
    for (;;) {
        char* const line_end = std::find(gptr(), egptr(), '\n');
        if (line_end != egptr()) {
            setg(eback(), line_end + 1, egptr());
            return;
        }
        setg(eback(), egptr(), egptr());
        if (!line_open_ || traits_type::eq_int_type(underflow(), traits_type::eof())) return;
    }
}

}  // namespace console
