#include "key_codes_windows.h"

#include <windows.h>

#include "input.h"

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

std::optional<int> character_code(unsigned utf16_unit) {
    // Ctrl+Backspace types 127; Ctrl with a letter types its control character.
    if (utf16_unit < 32 || utf16_unit == 127 || utf16_unit > 255) return std::nullopt;
    return static_cast<int>(utf16_unit);
}

int message_press_kind(unsigned message) {
    switch (message) {
        case WM_LBUTTONDOWN: return press::left;
        case WM_LBUTTONDBLCLK: return press::left_double;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK: return press::right;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK: return press::middle;
        default: return 0;
    }
}

}  // namespace kit
