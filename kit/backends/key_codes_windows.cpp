#include "key_codes_windows.h"

#include <windows.h>

#include "input.h"

namespace kit {

namespace {

// Second codes of the PC keyboard's extended keys.
int extended_code(unsigned virtual_key) {
    switch (virtual_key) {
        case VK_UP: return 72;
        case VK_DOWN: return 80;
        case VK_LEFT: return 75;
        case VK_RIGHT: return 77;
        case VK_HOME: return 71;
        case VK_END: return 79;
        case VK_PRIOR: return 73;
        case VK_NEXT: return 81;
        case VK_INSERT: return 82;
        case VK_DELETE: return 83;
        case VK_CLEAR: return 76;  // the keypad's 5 without NumLock
        case VK_F11: return 133;
        case VK_F12: return 134;
        default: break;
    }
    if (virtual_key >= VK_F1 && virtual_key <= VK_F10) return 59 + static_cast<int>(virtual_key - VK_F1);
    return 0;
}

}  // namespace

std::vector<int> virtual_key_codes(unsigned virtual_key) {
    switch (virtual_key) {
        case VK_BACK: return {8};
        case VK_TAB: return {9};
        case VK_RETURN: return {13};
        case VK_ESCAPE: return {27};
        default: break;
    }
    if (const int second = extended_code(virtual_key); second != 0) return {0, second};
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
