// What the program reads for the window's keys and presses, from SDL's events.
#pragma once
#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_stdinc.h>

#include <string_view>
#include <vector>

namespace kit {

// Codes of a key pressed with the modifiers SDL reports (KMOD_...), those of its Key (codes_of
// in input.h): the keypad's keys too while NumLock is off; nothing for the keys that come as
// typed text.
std::vector<int> key_codes(SDL_Keycode key, Uint16 modifiers);
// Codes of typed UTF-8 text: the bytes of each whole character but the controls, as the
// program reads typed text (getch), UTF-8 a byte at a time.
std::vector<int> text_codes(std::string_view utf8);
// Press kind of a mouse button press (press::left_double for a left press that completes a
// double click); 0 for buttons the program cannot read.
int press_kind(Uint8 button, bool completes_double_click);

}  // namespace kit
