// UTF-8 as the console and the kit's text show it: which bytes make a valid character, the
// character they make, and which characters are controls that a terminal would obey rather
// than show.
#pragma once
#include <cstddef>
#include <string_view>

namespace os {

// How many bytes the character that lead opens has: 1 for ASCII, 0 for a byte that opens none.
constexpr std::size_t utf8_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf) return 2;
    if (lead >= 0xe0 && lead <= 0xef) return 3;
    if (lead >= 0xf0 && lead <= 0xf4) return 4;
    return 0;
}

// Whether byte may stand at index (1 to 3) of the character that lead opens. The narrower
// ranges of the second byte rule out overlong forms, surrogates and code points past U+10FFFF.
constexpr bool utf8_byte_fits(unsigned char lead, std::size_t index, unsigned char byte) {
    if (byte < 0x80 || byte > 0xbf) return false;
    if (index > 1) return true;
    switch (lead) {
        case 0xe0: return byte >= 0xa0;
        case 0xed: return byte <= 0x9f;
        case 0xf0: return byte >= 0x90;
        case 0xf4: return byte <= 0x8f;
        default: return true;
    }
}

constexpr char32_t replacement_character = 0xfffd;

struct Utf8Character {
    char32_t code;
    std::size_t length;  // in bytes
};

// The character that text (not empty) starts with. Bytes that make no valid character give
// replacement_character for as many of them as could start one, at least one: a character cut
// short counts once, and the byte that cut it starts the next.
constexpr Utf8Character utf8_character(std::string_view text) {
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const std::size_t length = utf8_length(byte(0));
    if (length == 0) return {replacement_character, 1};
    char32_t code = length == 1 ? byte(0) : byte(0) & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (i == text.size() || !utf8_byte_fits(byte(0), i, byte(i)))
            return {replacement_character, i};
        code = code << 6 | (byte(i) & 0x3f);
    }
    return {code, length};
}

// Whether one whole character is a control: C0 (U+0000 to U+001F), DEL, or C1 (U+0080 to
// U+009F, the bytes C2 80 to C2 9F).
constexpr bool is_control(std::string_view character) {
    const auto byte = [character](std::size_t i) {
        return static_cast<unsigned char>(character[i]);
    };
    if (character.size() == 1) return byte(0) < 0x20 || byte(0) == 0x7f;
    return character.size() == 2 && byte(0) == 0xc2 && byte(1) < 0xa0;
}

}  // namespace os
