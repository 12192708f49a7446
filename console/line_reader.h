// Input handed out as it comes, a line or a piece of one at a time, as a console hands it to
// a program.
#pragma once
#include <array>
#include <functional>
#include <streambuf>
#include <string_view>
#include <utility>

namespace console {

// Reads its source up to each line end, holding at most one piece of a line: however long a
// line is, memory stays flat. It knows whether the line it is in has ended, which is what a
// console "sync" needs to discard the rest of that line and nothing more.
class LineReader : public std::streambuf {
public:
    explicit LineReader(std::streambuf* source) : source_(source) {}
    void set_source(std::streambuf* source);
    // Called with each piece of a line as it is read.
    void on_line(std::function<void(std::string_view)> listener) {
        listener_ = std::move(listener);
    }
    // Called each time the source has come to its end, before that end is handed on.
    void on_end(std::function<void()> listener) { end_listener_ = std::move(listener); }
    // Drops the rest of the line being read, what the source still holds of it included;
    // never reads into a line not yet begun.
    void discard_line();

protected:
    int_type underflow() override;

private:
    // A terminal's whole line: its line discipline holds at most 4095 bytes and the line end.
    static constexpr std::size_t piece_size = 4096;

    std::streambuf* source_;
    std::array<char, piece_size> piece_;
    bool line_open_ = false;  // a line has begun whose end has not been read yet
    std::function<void(std::string_view)> listener_;
    std::function<void()> end_listener_;
};

}  // namespace console
