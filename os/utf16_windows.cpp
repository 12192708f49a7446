/*
 * Converts between UTF-8 and UTF-16 with the Windows conversion calls. The strict pair writes a
 * zero-terminated result into the caller's buffer. The lenient pair first asks for the size, then
 * fills a string of that size.
 */
#include "os/utf16_windows.h"

#include <windows.h>

namespace os {

bool to_utf16(const char* text, wchar_t* out, int size) {
    // A length of -1 makes the call convert the terminating zero too. Invalid bytes or a buffer
    // that is too small make it return 0, so the result is false.
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, out, size) > 0;
}

bool to_utf8(const wchar_t* text, char* out, int size) {
    return WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, out, size, nullptr,
                               nullptr) > 0;
}

std::wstring utf16_text(std::string_view text) {
    // Empty input returns early because the call fails on a zero length.
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // Without a buffer, the call returns the number of units needed. Given an explicit size, it
    // counts no terminating zero, so the string holds only the text's own units.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring units(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, units.data(), length);
    return units;
}

std::string utf8_text(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

}  // namespace os
