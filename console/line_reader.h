// Input handed out one line at a time, as a console hands it to a program.
#pragma once
#include <streambuf>
#include <string>

namespace console {

// Reads its source a whole line at a time, so that what is buffered is exactly the rest
// of the line last read: that is what a console "sync" discards.
class LineReader : public std::streambuf {
public:
    explicit LineReader(std::streambuf* source) : source_(source) {}
    void set_source(std::streambuf* source);

protected:
    int_type underflow() override;

private:
    std::streambuf* source_;
    std::string line_;
};

}  // namespace console
