#include "os/utf16_windows.h"

#include <windows.h>

namespace os {

bool to_utf16(const char* text, wchar_t* out, int size) {
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, out, size) > 0;
}

bool to_utf8(const wchar_t* text, char* out, int size) {
    return WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, out, size, nullptr,
                               nullptr) > 0;
}

}  // namespace os
