// What the console shows: the text written since the last clear, for repainting it.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace console {

class ScreenRecord {
public:
    // Keeps at most about max_bytes of the newest text.
    explicit ScreenRecord(std::size_t max_bytes) : max_bytes_(max_bytes) {}

    void add(std::string_view text);
    void clear() { text_.clear(); }
    // The newest lines that fit on a screen of rows by columns, wrapped lines counted as
    // the terminal wraps them, ready to be written again: without bells or other controls.
    std::string visible(int rows, int columns) const;

private:
    std::size_t max_bytes_;
    std::string text_;
};

// The record of standard output when it is a terminal.
ScreenRecord& screen_record();

}  // namespace console
