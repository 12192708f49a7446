/*
 * Turns SDL key, text and mouse button events into the codes and press kinds the program reads.
 * key_codes tries the named keys first and the keypad's cursor block second, so keypad Enter
 * counts as Enter whatever the NumLock state. text_codes takes the characters that arrive
 * separately as text and hands on their UTF-8 bytes, one code each.
 */
#include "key_codes_sdl.h"

#include <SDL2/SDL_mouse.h>

#include <optional>

#include "input.h"
#include "os/utf8.h"

namespace kit {

namespace {

// SDL's keys that the program reads as codes.
std::optional<Key> kit_key(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return Key::backspace;
        case SDLK_TAB: return Key::tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::enter;
        case SDLK_ESCAPE: return Key::escape;
        case SDLK_UP: return Key::up;
        case SDLK_DOWN: return Key::down;
        case SDLK_LEFT: return Key::left;
        case SDLK_RIGHT: return Key::right;
        case SDLK_HOME: return Key::home;
        case SDLK_END: return Key::end;
        case SDLK_PAGEUP: return Key::page_up;
        case SDLK_PAGEDOWN: return Key::page_down;
        case SDLK_INSERT: return Key::insert;
        case SDLK_DELETE: return Key::del;
        default: break;
    }
    // The code relies on F1 to F12 being consecutive keycodes, so SDLK_F5 gives function_key(5).
    if (key >= SDLK_F1 && key <= SDLK_F12) return function_key(1 + (key - SDLK_F1));
    return std::nullopt;
}

// The keypad without NumLock: its cursor block, and 5 in the middle of it.
std::optional<Key> keypad_key(SDL_Keycode key) {
    switch (key) {
        case SDLK_KP_8: return Key::up;
        case SDLK_KP_2: return Key::down;
        case SDLK_KP_4: return Key::left;
        case SDLK_KP_6: return Key::right;
        case SDLK_KP_7: return Key::home;
        case SDLK_KP_1: return Key::end;
        case SDLK_KP_9: return Key::page_up;
        case SDLK_KP_3: return Key::page_down;
        case SDLK_KP_0: return Key::insert;
        case SDLK_KP_PERIOD: return Key::del;
        case SDLK_KP_5: return Key::centre;
        default: return std::nullopt;
    }
}

}  // namespace

std::vector<int> key_codes(SDL_Keycode key, Uint16 modifiers) {
    if (const auto named = kit_key(key)) return codes_of(*named);
    // With NumLock on, the keypad's digits and point come as text instead.
    if (const auto keypad = keypad_key(key); keypad && (modifiers & KMOD_NUM) == 0)
        return codes_of(*keypad);
    return {};
}

std::vector<int> text_codes(std::string_view utf8) {
    std::vector<int> codes;
    for (std::size_t i = 0; i < utf8.size();) {
        const os::Utf8Character read = os::utf8_character(utf8.substr(i));
        const std::string_view character = utf8.substr(i, read.length);
        // Bytes that make no character read as the replacement character: they are skipped.
        const bool whole = read.code != os::replacement_character || character == "\xef\xbf\xbd";
        if (whole && !os::is_control(character))
            for (const char byte : character) codes.push_back(static_cast<unsigned char>(byte));
        i += read.length;
    }
    return codes;
}

int press_kind(Uint8 button, bool completes_double_click) {
    switch (button) {
        // The caller decides whether a left press completes a double click and passes that in; the
        // other buttons have no double kind.
        case SDL_BUTTON_LEFT: return completes_double_click ? press::left_double : press::left;
        case SDL_BUTTON_RIGHT: return press::right;
        case SDL_BUTTON_MIDDLE: return press::middle;
        default: return 0;
    }
}

}  // namespace kit
