#include "tictactoe/player_name.h"

#include <cstring>
#include <string>
#include <string_view>

#include "os/utf8.h"

namespace {

using Traits = std::char_traits<char>;

// Takes the character of length bytes that opens with lead from in: true when it is whole,
// valid UTF-8. A byte that breaks the character stays in the input.
bool takeCharacter(std::streambuf& in, unsigned char lead, std::size_t length,
                   char (&character)[4]) {
    character[0] = Traits::to_char_type(in.sbumpc());
    for (std::size_t i = 1; i < length; ++i) {
        const int byte = in.sgetc();
        if (Traits::eq_int_type(byte, Traits::eof()) ||
            !os::utf8_byte_fits(lead, i, static_cast<unsigned char>(byte)))
            return false;
        character[i] = Traits::to_char_type(in.sbumpc());
    }
    return length > 0;
}

}  // namespace

void readPlayerName(std::streambuf& in, char (&name)[nameBytes + 1]) {
    std::memset(name, 0, sizeof name);
    std::size_t kept = 0;
    for (int lead; !Traits::eq_int_type(lead = in.sgetc(), Traits::eof()) && lead != '\n';) {
        const std::size_t length = os::utf8_length(static_cast<unsigned char>(lead));
        if (kept + (length > 0 ? length : 1) > nameBytes) break;
        char character[4];
        if (!takeCharacter(in, static_cast<unsigned char>(lead), length, character)) continue;
        const std::string_view taken(character, length);
        // Tab is white space in a name; every other control is dropped.
        if (os::is_control(taken) && taken != "\t") continue;
        std::memcpy(name + kept, character, length);
        kept += length;
    }
}
