#include "tictactoe/player_name.h"

#include <cstring>
#include <string>

namespace {

using Traits = std::char_traits<char>;

bool inRange(int byte, int low, int high) { return byte >= low && byte <= high; }

// How many bytes the character this byte opens has; 0 for a byte that opens none.
std::size_t sequenceLength(int lead) {
    if (lead < 0x80) return 1;
    if (inRange(lead, 0xC2, 0xDF)) return 2;
    if (inRange(lead, 0xE0, 0xEF)) return 3;
    if (inRange(lead, 0xF0, 0xF4)) return 4;
    return 0;
}

// Where the byte after the lead byte may lie: this rules out overlong forms, surrogates and
// code points past U+10FFFF.
bool secondByteFits(int lead, int byte) {
    switch (lead) {
        case 0xE0: return inRange(byte, 0xA0, 0xBF);
        case 0xED: return inRange(byte, 0x80, 0x9F);
        case 0xF0: return inRange(byte, 0x90, 0xBF);
        case 0xF4: return inRange(byte, 0x80, 0x8F);
        default: return inRange(byte, 0x80, 0xBF);
    }
}

// C0 but Tab, DEL, and C1 (U+0080 to U+009F, the two bytes C2 80 to C2 9F).
bool isControl(const unsigned char* character, std::size_t length) {
    if (length == 1) return (character[0] < 0x20 && character[0] != '\t') || character[0] == 0x7F;
    return length == 2 && character[0] == 0xC2 && character[1] < 0xA0;
}

// Takes the character that opens with lead from in: true when it is whole, valid UTF-8.
// A byte that breaks the character stays in the input.
bool takeCharacter(std::streambuf& in, int lead, std::size_t length, unsigned char (&character)[4]) {
    character[0] = static_cast<unsigned char>(in.sbumpc());
    for (std::size_t i = 1; i < length; ++i) {
        const int byte = in.sgetc();
        const bool fits = i == 1 ? secondByteFits(lead, byte) : inRange(byte, 0x80, 0xBF);
        if (!fits) return false;
        character[i] = static_cast<unsigned char>(in.sbumpc());
    }
    return length > 0;
}

}  // namespace

void readPlayerName(std::streambuf& in, char (&name)[nameBytes + 1]) {
    std::memset(name, 0, sizeof name);
    std::size_t kept = 0;
    for (int lead; !Traits::eq_int_type(lead = in.sgetc(), Traits::eof()) && lead != '\n';) {
        const std::size_t length = sequenceLength(lead);
        if (kept + (length > 0 ? length : 1) > nameBytes) break;
        unsigned char character[4];
        if (!takeCharacter(in, lead, length, character) || isControl(character, length)) continue;
        std::memcpy(name + kept, character, length);
        kept += length;
    }
}
