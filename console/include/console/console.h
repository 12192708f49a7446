// The console layer: what the programs ask of the terminal beside their window.
#pragma once
#include <iosfwd>
#include <string_view>

namespace console {

// Streams the programs read and write: standard input and output (tests attach others).
std::istream& in();
std::ostream& out();

// A console command: "cls", "color XY" (two hexadecimal digits), "pause" or "PAUSE".
// Unknown commands are ignored.
void run(std::string_view command);

// Discards what is left of the current input line (and, on a terminal, keys typed ahead).
void sync_input();

// A pause made of counting alone; the optimiser cannot remove it.
void count_pause(long long increments);

}  // namespace console

// Sounds a tone of frequency hertz for ms milliseconds and returns when it has sounded.
// Frequency 0 sounds nothing but still takes the time.
void Beep(int frequency, int ms);
