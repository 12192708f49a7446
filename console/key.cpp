#include "internal.h"

namespace console::detail {

namespace {

constexpr int escape = 0x1b;

// The last byte of a CSI sequence: parameters and intermediates come before it.
bool is_final_byte(int byte) { return byte >= 0x40 && byte <= 0x7e; }

// How many continuation bytes follow a UTF-8 lead byte.
int continuation_count(int lead) {
    if (lead >= 0xf0) return 3;
    if (lead >= 0xe0) return 2;
    if (lead >= 0xc0) return 1;
    return 0;
}

// Appends the bytes that `next` still owes after the character's first byte.
void read_character_rest(int first, const ByteSource& next, std::string& key) {
    for (int left = continuation_count(first); left > 0; --left) {
        const int byte = next(key_quiet_ms);
        if (byte < 0) return;
        key.push_back(static_cast<char>(byte));
    }
}

void read_control_sequence_rest(const ByteSource& next, std::string& key) {
    for (;;) {
        const int byte = next(key_quiet_ms);
        if (byte < 0) return;
        key.push_back(static_cast<char>(byte));
        // The Linux console sends F1 to F5 as ESC [ [ A to ESC [ [ E.
        if (byte == '[' && key.size() == 3) continue;
        if (is_final_byte(byte)) return;
    }
}

}  // namespace

std::string read_key(const ByteSource& next) {
    std::string key;
    const int first = next(-1);  // the user may take all the time they want
    if (first < 0) return key;
    key.push_back(static_cast<char>(first));
    if (first != escape) {
        read_character_rest(first, next, key);
        return key;
    }
    // A terminal sends a sequence at once; ESC with nothing behind it is the Escape key.
    const int second = next(key_quiet_ms);
    if (second < 0) return key;
    key.push_back(static_cast<char>(second));
    if (second == '[') {
        read_control_sequence_rest(next, key);
    } else if (second == 'O') {
        const int third = next(key_quiet_ms);  // SS3: one more byte names the key
        if (third >= 0) key.push_back(static_cast<char>(third));
    } else {
        read_character_rest(second, next, key);  // Alt with a key
    }
    return key;
}

}  // namespace console::detail
