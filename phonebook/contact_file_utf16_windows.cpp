/*
 * Converts zero-terminated text between UTF-8 and UTF-16 through the Windows API; each conversion
 * fails on invalid characters.
 */
#include "phonebook/contact_file_utf16_windows.h"

#include <windows.h>

bool toUtf16(const char* text, wchar_t* out, int size) {
    // A length of -1 converts the terminating zero too, so success means at least one character
    // was written. A buffer too small for the whole text gives 0, and so false.
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, out, size) > 0;
}

bool toUtf8(const wchar_t* text, char* out, int size) {
    return WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, out, size, nullptr, nullptr) > 0;
}
