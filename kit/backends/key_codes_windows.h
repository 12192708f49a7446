// What the program reads for the window's keys and presses, from Win32's window messages:
// the same codes as key_codes_sdl.h gives on Linux.
#pragma once
#include <optional>
#include <vector>

namespace kit {

// Codes of a WM_KEYDOWN's virtual key, those of its Key (codes_of in input.h): the keypad's
// keys too, which come as cursor keys while NumLock is off; nothing for the keys that come as
// WM_CHAR.
std::vector<int> virtual_key_codes(unsigned virtual_key);
// The codes of the characters that WM_CHAR gives a UTF-16 unit at a time: each character's
// UTF-8 bytes, as on Linux, once its last unit came; nothing for control characters, which the
// keys above give, and for half of a surrogate pair left alone.
class TypedCharacters {
public:
    std::vector<int> codes(unsigned utf16_unit);

private:
    wchar_t high_surrogate_ = 0;  // the first half of a pair, until its second comes
};
// Press kind of a mouse button message; 0 for the messages that are no press. The second right
// or middle press of a double click is a plain press, as on Linux.
int message_press_kind(unsigned message);

}  // namespace kit
