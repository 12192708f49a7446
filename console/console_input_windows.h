// What is typed at the Windows console, as UTF-8 whatever the console's input code page: the
// console is read in UTF-16 and the text converted, as the byte reads of the C runtime cannot
// (they give the code page's bytes, and nothing for a character it lacks).
#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <streambuf>
#include <string>
#include <utility>

namespace console::detail {

class ConsoleInput : public std::streambuf {
public:
    // Reads up to size UTF-16 units into units, waiting for a line as the console does: how
    // many it read, 0 at an end of input, nothing when the read failed.
    using Read = std::function<std::optional<std::size_t>(wchar_t* units, std::size_t size)>;

    explicit ConsoleInput(Read read) : read_(std::move(read)) {}
    // The last read failed, as when the console's window is being closed.
    bool failed() const { return failed_; }

protected:
    int_type underflow() override;

private:
    // The text of one read: each CR LF as "\n"; before a Ctrl+Z, which ends the input as the C
    // runtime's text mode has it, and makes the next call say so. False at an end or failure.
    bool read_text();

    Read read_;
    std::array<wchar_t, 4096> units_{};
    std::wstring pending_;  // a high surrogate or a CR whose next unit has not come yet
    std::string text_;
    bool end_next_ = false;
    bool failed_ = false;
};

// The console on standard input.
ConsoleInput& console_input();

}  // namespace console::detail
