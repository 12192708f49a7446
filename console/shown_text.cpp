#include "console/shown_text.h"

#include "os/utf8.h"

namespace console {

namespace {

// The length of the valid UTF-8 character at the start of text, or 0 for none.
std::size_t character_length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = os::utf8_length(lead);
    if (length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!os::utf8_byte_fits(lead, i, static_cast<unsigned char>(text[i]))) return 0;
    }
    return length;
}

// What the terminal shows, and keeps for itself: zero bytes, line ends and Tabs.
bool kept(std::string_view character) {
    return !os::is_control(character) || character == std::string_view("\0", 1) ||
           character == "\n" || character == "\t";
}

constexpr char replacement_character[] = "\xef\xbf\xbd";  // U+FFFD

}  // namespace

std::string shown_text(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = character_length(text.substr(i));
        const std::string_view character = text.substr(i, length > 0 ? length : 1);
        i += character.size();
        if (length == 0) {
            // A lone 0x80 to 0x9F is a control to a terminal that takes 8-bit controls (UTF-8
            // ones show U+FFFD for it); other bytes are no control in any 8-bit character set.
            shown += byte < 0xa0 ? std::string_view(replacement_character) : character;
        } else if (kept(character)) {
            shown += character;
        } else if (byte == 0x7f) {
            shown += "^?";
        } else if (length == 1) {
            shown += '^';
            shown += static_cast<char>(byte + 0x40);
        } else {
            // C1 control 0x80 + n means the same as ESC and 0x40 + n.
            shown += "^[";
            shown += static_cast<char>(static_cast<unsigned char>(character[1]) - 0x40);
        }
    }
    return shown;
}

}  // namespace console
