// The letters beyond ASCII that names may hold: those of Latin-1 (U+00C0 to U+00FF, but the
// signs × and ÷) and of Latin Extended-A (U+0100 to U+017F), and their letter case.
#pragma once

namespace os {

constexpr bool is_latin_letter(char32_t code) {
    return code >= 0xc0 && code <= 0x17f && code != 0xd7 && code != 0xf7;
}

// A letter of ASCII or of those.
constexpr bool is_letter(char32_t code) {
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || is_latin_letter(code);
}

// The small letter of a capital among these letters and ASCII's; any other code as it is. İ
// becomes i, and the long s ſ becomes s, so that a search finds them as i and s.
constexpr char32_t small_letter(char32_t code) {
    const bool even = code % 2 == 0;
    if (code >= 'A' && code <= 'Z') return code + 32;
    if (code >= 0xc0 && code <= 0xde && code != 0xd7) return code + 0x20;
    if (code == 0x130) return 'i';
    if (code == 0x178) return 0xff;  // Ÿ
    if (code == 0x17f) return 's';
    // Pairs of capital and small letter, the capital first; the three runs start on either side.
    if (code >= 0x100 && code <= 0x137 && even) return code + 1;
    if (code >= 0x139 && code <= 0x148 && !even) return code + 1;
    if (code >= 0x14a && code <= 0x177 && even) return code + 1;
    if (code >= 0x179 && code <= 0x17e && !even) return code + 1;
    return code;
}

}  // namespace os
