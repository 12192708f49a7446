// The console layer: what the programs ask of the terminal beside their window.
#pragma once
#include <functional>
#include <iosfwd>
#include <string_view>

namespace console {

// Streams the programs read and write; standard input and output unless a test attaches others.
std::istream& in();
std::ostream& out();
void attach(std::istream& in, std::ostream& out);
void detach();

// A console command: "cls", "color XY" (two hexadecimal digits), "pause" or "PAUSE".
// Unknown commands are ignored.
void run(std::string_view command);

// Discards what is left of the current input line (and, on a terminal, keys typed ahead).
void sync_input();

// A pause made of counting alone; the optimiser cannot remove it.
void count_pause(long increments);

// Every command, tone and counted pause is reported here ("cls", "color 1e", "PAUSE",
// "beep 2500 50", "count 10000000"), in order; for tests.
void on_event(std::function<void(std::string_view)> listener);
// Counted pauses are reported but not counted; for tests.
void skip_counting(bool skip);

}  // namespace console

// Sounds a tone of frequency hertz for ms milliseconds and returns when it has sounded.
// Frequency 0 sounds nothing but still takes the time.
void Beep(int frequency, int ms);
