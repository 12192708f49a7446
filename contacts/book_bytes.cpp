/*
 * Joins a reader's CR LF bytes into the contact text, cut at textSize characters and zero-filled
 * behind it.
 */
#include "book_bytes.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "os/line_ends.h"

ReadStatus textOfBookBytes(char* bytes, long count, char* text, int& length) {
    const int joined = static_cast<int>(os::join_line_ends(bytes, static_cast<std::size_t>(count)));
    length = std::min(joined, textSize);
    std::memcpy(text, bytes, length);
    std::memset(text + length, 0, textSize - length);
    // The uncut count decides: one character past textSize makes the read tooBig.
    return joined > textSize ? ReadStatus::tooBig : ReadStatus::read;
}
