// Output that is also kept in a screen record, so the console can repaint it.
#pragma once
#include <streambuf>

#include "screen_record.h"

namespace console {

class RecordingBuffer : public std::streambuf {
public:
    RecordingBuffer(std::streambuf* terminal, ScreenRecord& record)
        : terminal_(terminal), record_(record) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override { return terminal_->pubsync(); }

private:
    std::streambuf* terminal_;
    ScreenRecord& record_;
};

}  // namespace console
