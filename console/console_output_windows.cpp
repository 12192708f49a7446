#include "console_output_windows.h"

#include <windows.h>

#include <string_view>

#include "os/utf16_windows.h"
#include "os/utf8.h"

namespace console::detail {

namespace {

// How many bytes at the end of text start a character that they do not complete.
std::size_t cut_character(std::string_view text) {
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const std::size_t at = text.size() - back;
        const auto byte = static_cast<unsigned char>(text[at]);
        if ((byte & 0xc0) == 0x80) continue;  // a continuation byte: the lead is further back
        const bool cut = os::utf8_length(byte) > back &&
                         os::utf8_character(text.substr(at)).length == back;
        return cut ? back : 0;
    }
    return 0;
}

}  // namespace

ConsoleOutput::int_type ConsoleOutput::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    xsputn(&byte, 1);
    return c;
}

std::streamsize ConsoleOutput::xsputn(const char* bytes, std::streamsize count) {
    std::string text = std::move(held_) + std::string(bytes, static_cast<std::size_t>(count));
    held_ = text.substr(text.size() - cut_character(text));
    text.resize(text.size() - held_.size());
    if (text.empty()) return count;
    const std::wstring units = os::utf16_text(text);  // bytes of no character as U+FFFD
    write_(units.data(), units.size());
    return count;
}

ConsoleOutput& new_console_output(unsigned long standard_handle) {
    const HANDLE console = GetStdHandle(standard_handle);
    return *new ConsoleOutput([console](const wchar_t* units, std::size_t count) {
        DWORD written = 0;
        WriteConsoleW(console, units, static_cast<DWORD>(count), &written, nullptr);
    });
}

}  // namespace console::detail
