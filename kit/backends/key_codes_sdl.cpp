#include "key_codes_sdl.h"

#include <SDL2/SDL_mouse.h>

#include "input.h"

namespace kit {

namespace {

// Second codes of the PC keyboard's extended keys.
int extended_code(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP: return 72;
        case SDLK_DOWN: return 80;
        case SDLK_LEFT: return 75;
        case SDLK_RIGHT: return 77;
        case SDLK_HOME: return 71;
        case SDLK_END: return 79;
        case SDLK_PAGEUP: return 73;
        case SDLK_PAGEDOWN: return 81;
        case SDLK_INSERT: return 82;
        case SDLK_DELETE: return 83;
        default: break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F10) return 59 + (key - SDLK_F1);
    if (key == SDLK_F11) return 133;
    if (key == SDLK_F12) return 134;
    return 0;
}

// The keypad without NumLock: its cursor block, and 5 in the middle of it.
int keypad_code(SDL_Keycode key) {
    switch (key) {
        case SDLK_KP_8: return extended_code(SDLK_UP);
        case SDLK_KP_2: return extended_code(SDLK_DOWN);
        case SDLK_KP_4: return extended_code(SDLK_LEFT);
        case SDLK_KP_6: return extended_code(SDLK_RIGHT);
        case SDLK_KP_7: return extended_code(SDLK_HOME);
        case SDLK_KP_1: return extended_code(SDLK_END);
        case SDLK_KP_9: return extended_code(SDLK_PAGEUP);
        case SDLK_KP_3: return extended_code(SDLK_PAGEDOWN);
        case SDLK_KP_0: return extended_code(SDLK_INSERT);
        case SDLK_KP_PERIOD: return extended_code(SDLK_DELETE);
        case SDLK_KP_5: return 76;
        default: return 0;
    }
}

}  // namespace

std::vector<int> key_codes(SDL_Keycode key, Uint16 modifiers) {
    switch (key) {
        case SDLK_BACKSPACE: return {8};
        case SDLK_TAB: return {9};
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return {13};
        case SDLK_ESCAPE: return {27};
        default: break;
    }
    if (const int second = extended_code(key); second != 0) return {0, second};
    // With NumLock on, the keypad's digits and point come as text instead.
    if (const int second = keypad_code(key); second != 0 && (modifiers & KMOD_NUM) == 0)
        return {0, second};
    return {};
}

std::vector<int> text_codes(std::string_view utf8) {
    std::vector<int> codes;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xe  ? 3
                           : (lead >> 3) == 0x1e ? 4
                                                 : 0;
        if (length == 0 || i + length > utf8.size()) {
            ++i;  // a stray byte: skip it
            continue;
        }
        unsigned long code = length == 1 ? lead : lead & (0x7f >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = valid && (next & 0xc0) == 0x80;
            code = code << 6 | (next & 0x3f);
        }
        if (!valid) {
            ++i;
            continue;
        }
        if (code < 256) codes.push_back(static_cast<int>(code));
        i += length;
    }
    return codes;
}

int press_kind(Uint8 button, bool completes_double_click) {
    switch (button) {
        case SDL_BUTTON_LEFT: return completes_double_click ? press::left_double : press::left;
        case SDL_BUTTON_RIGHT: return press::right;
        case SDL_BUTTON_MIDDLE: return press::middle;
        default: return 0;
    }
}

}  // namespace kit
