// The bytes of a text file that a program wrote in text mode: its lines end in "\n" on Linux
// and in "\r\n" on Windows.
#pragma once
#include <string>
#include <string_view>

inline std::string crLfBytes(std::string_view text) {
    std::string bytes;
    for (const char c : text) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return bytes;
}

inline std::string textFileBytes(std::string_view text) {
#ifdef _WIN32
    return crLfBytes(text);
#else
    return std::string(text);
#endif
}
