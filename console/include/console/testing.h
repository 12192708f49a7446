// Test access to the console layer: other streams, and a report of what it carries out.
// Only tests include this header.
#pragma once
#include <functional>
#include <iosfwd>
#include <string_view>

namespace console::testing {

// The programs read and write these streams instead of standard input and output.
void attach(std::istream& in, std::ostream& out);
void detach();

// Every command, tone and counted pause is reported here ("cls", "color 1e", "PAUSE",
// "beep 2500 50", "count 10000000"), in order.
void on_event(std::function<void(std::string_view)> listener);
// Counted pauses are reported but not counted.
void skip_counting(bool skip);

}  // namespace console::testing
