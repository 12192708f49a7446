// Text for the Windows console, written to it as UTF-16: the console shows each character of
// the program's UTF-8 whole, however the writes cut it, whatever its code page. (The C
// runtime writes an unbuffered stream a byte at a time, and a console shows each half of a
// character cut so as a replacement mark.)
#pragma once
#include <cstddef>
#include <functional>
#include <streambuf>
#include <string>
#include <utility>

namespace console::detail {

class ConsoleOutput : public std::streambuf {
public:
    using Write = std::function<void(const wchar_t* units, std::size_t count)>;

    explicit ConsoleOutput(Write write) : write_(std::move(write)) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;

private:
    Write write_;
    std::string held_;  // the start of a character that the last write cut
};

// A buffer for the console behind this standard handle (STD_OUTPUT_HANDLE, STD_ERROR_HANDLE),
// never destroyed: the standard streams are flushed after every static object has gone.
ConsoleOutput& new_console_output(unsigned long standard_handle);

}  // namespace console::detail
