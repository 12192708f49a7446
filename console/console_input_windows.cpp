/*
 * Feeds the console's UTF-16 reads to a stream as UTF-8. underflow asks read_text for each chunk,
 * which cuts at Ctrl+Z, folds CR LF, holds back a trailing CR or high surrogate for the next read,
 * and converts.
 */
#include "console_input_windows.h"

#include <windows.h>

#include <utility>

#include "os/utf16_windows.h"

namespace console::detail {

constexpr wchar_t ctrl_z = 0x1a;

ConsoleInput::int_type ConsoleInput::underflow() {
    while (true) {
        // Set by a Ctrl+Z once the text before it has been read; a single eof is reported, and the
        // next call reads again.
        if (end_next_) {
            end_next_ = false;
            return traits_type::eof();
        }
        if (!read_text()) return traits_type::eof();
        // A read whose units were all held back yields no text, so the loop reads again.
        if (!text_.empty()) break;
    }
    setg(text_.data(), text_.data(), text_.data() + text_.size());
    return traits_type::to_int_type(text_.front());
}

bool ConsoleInput::read_text() {
    const std::optional<std::size_t> got = read_(units_.data(), units_.size());
    failed_ = !got;
    if (!got || *got == 0) {
        // A held unit is dropped on end or failure, so that it never joins later input.
        pending_.clear();
        return false;
    }
    std::wstring units = std::exchange(pending_, L"") + std::wstring(units_.data(), *got);
    if (const auto end = units.find(ctrl_z); end != std::wstring::npos) {
        units.erase(end);
        end_next_ = true;
    }
    // "a\r\nb" becomes "a\nb"; each search resumes where the CR was erased.
    for (std::size_t cr = units.find(L"\r\n"); cr != std::wstring::npos;
         cr = units.find(L"\r\n", cr))
        units.erase(cr, 1);
    // A pair or a CR LF cut by the end of the read is joined with the next read.
    if (!end_next_ && !units.empty() &&
        (IS_HIGH_SURROGATE(units.back()) || units.back() == L'\r')) {
        // A read ending "x\r" keeps '\r', and a next read of "\ny" then gives "\ny".
        pending_ = units.back();
        units.pop_back();
    }
    text_ = os::utf8_text(units);
    return true;
}

ConsoleInput& console_input() {
    static ConsoleInput input([](wchar_t* units, std::size_t size) -> std::optional<std::size_t> {
        DWORD got = 0;
        if (!ReadConsoleW(GetStdHandle(STD_INPUT_HANDLE), units, static_cast<DWORD>(size), &got,
                          nullptr))
            return std::nullopt;
        return got;
    });
    return input;
}

}  // namespace console::detail
