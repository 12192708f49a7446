// Input handed out one line at a time, as a console hands it to a program.
#pragma once
#include <functional>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>

namespace console {

// Reads its source a whole line at a time, so that what is buffered is exactly the rest
// of the line last read: that is what a console "sync" discards.
class LineReader : public std::streambuf {
public:
    explicit LineReader(std::streambuf* source) : source_(source) {}
    void set_source(std::streambuf* source);
    // Called with each line as it is read.
    void on_line(std::function<void(std::string_view)> listener) { listener_ = std::move(listener); }

protected:
    int_type underflow() override;

private:
    std::streambuf* source_;
    std::string line_;
    std::function<void(std::string_view)> listener_;
};

}  // namespace console
