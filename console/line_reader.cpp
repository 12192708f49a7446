#include "console/line_reader.h"

namespace console {

void LineReader::set_source(std::streambuf* source) {
    source_ = source;
    line_.clear();
    setg(nullptr, nullptr, nullptr);
}

LineReader::int_type LineReader::underflow() {
    line_.clear();
    for (;;) {
        const int_type c = source_->sbumpc();
        if (traits_type::eq_int_type(c, traits_type::eof())) break;
        line_.push_back(traits_type::to_char_type(c));
        if (line_.back() == '\n') break;
    }
    if (line_.empty()) return traits_type::eof();
    if (listener_) listener_(line_);
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_.front());
}

}  // namespace console
