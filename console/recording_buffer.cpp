/*
 * Copies every written character into the screen record before passing it on to the terminal
 * buffer, whose answer is returned. An eof put adds nothing.
 */
#include "recording_buffer.h"

#include <string_view>

namespace console {

RecordingBuffer::int_type RecordingBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char character = traits_type::to_char_type(c);
    record_.add(std::string_view(&character, 1));
    return terminal_->sputc(character);
}

std::streamsize RecordingBuffer::xsputn(const char* text, std::streamsize count) {
    record_.add(std::string_view(text, static_cast<std::size_t>(count)));
    return terminal_->sputn(text, count);
}

}  // namespace console
