// Line ends of the programs' text files: the text in memory always has "\n"; a file made on
// Windows has CR LF.
#pragma once
#include <cstddef>
#include <cstring>

namespace os {

// Joins every CR LF of text into "\n", in place; a lone CR stays. Returns the new length; the
// bytes behind it up to length are left as they were.
inline std::size_t join_line_ends(char* text, std::size_t length) {
    if (std::memchr(text, '\r', length) == nullptr) return length;
    std::size_t out = 0;
    for (std::size_t in = 0; in < length; ++in) {
        if (text[in] == '\r' && in + 1 < length && text[in + 1] == '\n') continue;
        text[out++] = text[in];
    }
    return out;
}

// Copies text into out with every "\n" written as CR LF, as a Windows text file holds it.
// out holds 2 * length bytes. Returns the length written.
inline int split_line_ends(const char* text, int length, char* out) {
    int written = 0;
    for (int in = 0; in < length; ++in) {
        if (text[in] == '\n') out[written++] = '\r';
        out[written++] = text[in];
    }
    return written;
}

}  // namespace os
