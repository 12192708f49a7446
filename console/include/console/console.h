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

// Ends the program with status 1 after text the user has to read: the text, two line ends and
// the pause. A program without any console (a window program started from Explorer) shows the
// text, without its outer blanks, in a message box instead.
[[noreturn]] void end_with_message(std::string_view text);

// Discards what is left of the current input line (and, on a terminal, keys typed ahead).
void sync_input();

// A pause made of counting alone; the optimiser cannot remove it.
void count_pause(long long increments);

}  // namespace console

// Sounds a tone of frequency hertz for ms milliseconds and returns when it has sounded.
// Frequency 0 sounds nothing but still takes the time.
void Beep(int frequency, int ms);
