// The letters beyond ASCII that the faces draw: those of Latin-1 (U+00C0 to U+00FF, but the
// signs × and ÷) and of Latin Extended-A (U+0100 to U+017F).
#pragma once
#include <cstddef>

#include "os/latin_letters.h"

namespace kit {

constexpr char32_t first_latin_letter = 0xc0, last_latin_letter = 0x17f;
constexpr char32_t multiplication_sign = 0xd7, division_sign = 0xf7;
constexpr std::size_t latin_letter_count = last_latin_letter - first_latin_letter + 1 - 2;

using os::is_latin_letter;

// The place of a Latin letter among them, in the order of their code points.
constexpr std::size_t latin_letter_index(char32_t code) {
    return code - first_latin_letter - (code > multiplication_sign) - (code > division_sign);
}

}  // namespace kit
