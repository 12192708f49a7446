#include "console/shown_text.h"

namespace console {

namespace {

bool between(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

// The length of the valid UTF-8 character of two or more bytes at the start of text, or 0:
// no overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t utf8_length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range of the byte after the lead
    unsigned char high = 0xbf;
    if (between(lead, 0xc2, 0xdf)) {
        length = 2;
    } else if (between(lead, 0xe0, 0xef)) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (between(lead, 0xf0, 0xf4)) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    } else {
        return 0;
    }
    if (!between(byte(1), low, high)) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!between(byte(i), 0x80, 0xbf)) return 0;
    }
    return length;
}

constexpr char replacement_character[] = "\xef\xbf\xbd";  // U+FFFD

// C1 control 0x80 + n is the same as ESC followed by 0x40 + n.
void add_c1(unsigned char code, std::string& shown) {
    shown += "^[";
    shown += static_cast<char>(code - 0x40);
}

}  // namespace

std::string shown_text(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = utf8_length(text.substr(i));
        if (byte == 0 || byte == '\n' || byte == '\t' || between(byte, 0x20, 0x7e)) {
            shown += text[i++];
        } else if (byte < 0x20) {
            shown += '^';
            shown += static_cast<char>(byte + 0x40);
            ++i;
        } else if (byte == 0x7f) {
            shown += "^?";
            ++i;
        } else if (length == 2 && byte == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0) {
            add_c1(static_cast<unsigned char>(text[i + 1]), shown);
            i += 2;
        } else if (length > 0) {
            shown.append(text.substr(i, length));
            i += length;
        } else if (byte < 0xa0) {
            // A control to a terminal that takes 8-bit controls; UTF-8 ones show this for it.
            shown += replacement_character;
            ++i;
        } else {
            // No control in any 8-bit character set; a UTF-8 terminal shows its own replacement.
            shown += text[i++];
        }
    }
    return shown;
}

}  // namespace console
