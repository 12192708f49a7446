// Shared between the parts of the console layer; not for the programs.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace console::detail {

// out() is standard output and that is a terminal.
bool output_is_terminal();
// in() is standard input and that is a terminal.
bool input_is_terminal();

void report(std::string_view event);
bool counting_skipped();

struct Colours {
    int background;
    int foreground;
};
// "color XY" with two hexadecimal digits; nothing for any other text.
std::optional<Colours> parse_colour_command(std::string_view command);
// Terminal sequences that give the whole terminal these console colours.
std::string colour_sequence(Colours colours);
// Gives the terminal back its own colours: OSC 110/111 reset the default foreground and
// background, SGR 0 the attributes.
inline constexpr char restore_sequence[] = "\x1b]110\x07\x1b]111\x07\x1b[0m";

// Writes the colours to the terminal and makes sure they are undone at exit.
void set_terminal_colours(Colours colours);
// Raw mode on the terminal: keys come one by one and are not echoed. False when standard
// input is no terminal.
bool enter_raw_mode();
// Waits for one key, then gives the terminal back its line mode.
void read_key_and_leave_raw_mode();

// The next byte of input, or -1 when none comes within timeout_ms (-1: no limit) or the
// input has ended.
using ByteSource = std::function<int(int timeout_ms)>;
// How long the bytes of one key may be apart; longer apart, they are separate keys.
inline constexpr int key_quiet_ms = 100;
// Takes the bytes of one key press from next and returns them: one byte, a UTF-8
// character or a whole escape sequence. Empty at the end of input.
std::string read_key(const ByteSource& next);

}  // namespace console::detail
