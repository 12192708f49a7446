// The program's paths are UTF-8; the wide Windows calls take UTF-16.
#pragma once
#include <string>
#include <string_view>

namespace os {

// Both return false when the text does not fit in size characters with its zero, or is not
// valid in its encoding.
bool to_utf16(const char* text, wchar_t* out, int size);
bool to_utf8(const wchar_t* text, char* out, int size);

// For text shown or typed, taken whatever it holds: what makes no character becomes U+FFFD.
std::wstring utf16_text(std::string_view text);
std::string utf8_text(std::wstring_view text);

}  // namespace os
