/*
 * Turns Windows virtual keys, WM_CHAR units and mouse messages into the codes and press kinds the
 * program reads. TypedCharacters holds a high surrogate between calls. A character outside the BMP
 * arrives as two WM_CHAR units, and its UTF-8 bytes come out once the low unit arrives.
 */
#include "key_codes_windows.h"

#include <windows.h>

#include <utility>

#include "input.h"
#include "os/utf16_windows.h"

namespace kit {

namespace {

// The virtual keys that the program reads as codes.
std::optional<Key> kit_key(unsigned virtual_key) {
    switch (virtual_key) {
        case VK_BACK: return Key::backspace;
        case VK_TAB: return Key::tab;
        case VK_RETURN: return Key::enter;
        case VK_ESCAPE: return Key::escape;
        case VK_UP: return Key::up;
        case VK_DOWN: return Key::down;
        case VK_LEFT: return Key::left;
        case VK_RIGHT: return Key::right;
        case VK_HOME: return Key::home;
        case VK_END: return Key::end;
        case VK_PRIOR: return Key::page_up;
        case VK_NEXT: return Key::page_down;
        case VK_INSERT: return Key::insert;
        case VK_DELETE: return Key::del;
        // Without NumLock, the keypad's 5 arrives as VK_CLEAR.
        case VK_CLEAR: return Key::centre;
        default: break;
    }
    if (virtual_key >= VK_F1 && virtual_key <= VK_F12)
        return function_key(1 + static_cast<int>(virtual_key - VK_F1));
    return std::nullopt;
}

}  // namespace

std::vector<int> virtual_key_codes(unsigned virtual_key) {
    if (const auto named = kit_key(virtual_key)) return codes_of(*named);
    return {};
}

std::vector<int> TypedCharacters::codes(unsigned utf16_unit) {
    const auto unit = static_cast<wchar_t>(utf16_unit);
    // Every call takes and clears the held high surrogate, so one not followed directly by a low
    // surrogate is dropped.
    const wchar_t high = std::exchange(high_surrogate_, 0);
    if (IS_HIGH_SURROGATE(unit)) {
        high_surrogate_ = unit;
        return {};
    }
    // Ctrl+Backspace types 127; Ctrl with a letter types its control character.
    if (unit < 32 || (unit >= 127 && unit < 160)) return {};
    // A pair is converted as both units together; otherwise text starts at the single unit.
    const wchar_t character[] = {IS_LOW_SURROGATE(unit) ? high : unit, unit, 0};
    const wchar_t* text = IS_LOW_SURROGATE(unit) ? character : character + 1;
    // The buffer holds the at most four bytes of one character and its terminating zero.
    char utf8[8];
    if (!os::to_utf8(text, utf8, sizeof utf8)) return {};
    std::vector<int> codes;
    for (const char* byte = utf8; *byte != 0; ++byte)
        codes.push_back(static_cast<unsigned char>(*byte));
    return codes;
}

int message_press_kind(unsigned message) {
    switch (message) {
        case WM_LBUTTONDOWN: return press::left;
        // Windows itself reports the second left press of a double click; right and middle double
        // clicks count as plain presses.
        case WM_LBUTTONDBLCLK: return press::left_double;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK: return press::right;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK: return press::middle;
        default: return 0;
    }
}

}  // namespace kit
