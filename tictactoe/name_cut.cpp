#include "tictactoe/name_cut.h"

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// How many bytes the character opened by this byte has; 0 for a byte that opens none.
std::size_t sequenceLength(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) return 2;
    if (byte >= 0xE0 && byte <= 0xEF) return 3;
    if (byte >= 0xF0 && byte <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::size_t nameCut(std::string_view typed) {
    if (typed.size() <= nameBytes || !isContinuation(typed[nameBytes])) {
        return typed.size() < nameBytes ? typed.size() : nameBytes;
    }
    // The byte that opens the character the cut falls in lies at most three bytes back.
    std::size_t start = nameBytes - 1;
    while (nameBytes - start < 4 && isContinuation(typed[start])) --start;
    return start + sequenceLength(typed[start]) > nameBytes ? start : nameBytes;
}
