// Shared between the parts of the console layer; not for the programs.
#pragma once
#include <functional>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

namespace console::detail {

// out() is standard output and that is a terminal.
bool output_is_terminal();
// in() is standard input and that is a terminal.
bool input_is_terminal();
// out() is standard output, not a stream that a test attached.
bool output_is_standard();

// Drops the rest of the input line being read; never waits for a line not yet begun.
void discard_input_line();

// Windows, before anything is read or written: the console of the program. A window program
// (the GUI subsystem) shares the console of the program that started it, if there is one; a
// console program started without one and with nothing behind its input (DETACHED_PROCESS)
// gets one of its own, to be played in. A standard stream that goes to a console, a file, a
// pipe or a device stays there; one that goes nowhere is bound to the console.
void attach_console();

// Per platform (the _posix and _windows files): the terminal, a console window on Windows.
bool stdout_is_terminal();
bool stdin_is_terminal();
// The terminal shows new colours only on text written again, so the layer keeps what it shows.
bool repaints_from_record();
// A line typed at the terminal shows there as it is typed.
bool typed_lines_echo();
// Clears the whole terminal and homes the cursor.
void clear_terminal();
// Gives the whole terminal these colours, text already shown included, and makes sure
// the terminal's own colours come back at exit.
struct Colours;
void set_terminal_colours(Colours colours);
// A pause's key: begin before the prompt shows (false when keys cannot be read one by one),
// then wait for one key.
bool begin_key_wait();
void wait_for_key();
// Where the bytes of standard input come from: on Windows a console is read as UTF-8.
std::streambuf* standard_input();
// Throws away the keys typed ahead at the terminal.
void discard_typed_ahead();
// Standard input has come to its end because its terminal has gone (hung up, closed) or
// failed, not because the input ended (Ctrl+D, a pipe closed).
bool input_lost();
// Ends the program as the terminal's hang-up does: the terminal restored, then the status of
// a hang-up.
[[noreturn]] void end_for_lost_input();

void report(std::string_view event);
bool counting_skipped();

// Clears the terminal, in its current background colour, and homes the cursor.
inline constexpr char clear_sequence[] = "\x1b[H\x1b[2J";

struct Colours {
    int background;
    int foreground;
};
// "color XY" with two hexadecimal digits; nothing for any other text.
std::optional<Colours> parse_colour_command(std::string_view command);
// The Windows console's character attribute for these colours: background in the high four
// bits, foreground in the low four, with the same digits as the colour command.
unsigned short console_attribute(Colours colours);
// OSC 11/10: the terminal's default background and foreground, which text already shown in
// them takes at once.
std::string default_colours_sequence(Colours colours);
// What a terminal takes: no control sequence at all, or clearing and colours of one depth.
enum class TerminalKind { plain, colours16, colours256, direct_colour };
// TERM's entry in the terminfo database, as far as the kind goes.
struct TerminfoEntry {
    bool found = false;          // TERM is set and the database knows it
    bool clears = false;         // it can clear its screen
    int colours = -1;            // how many colours it has, -1 none
    bool direct_colour = false;  // RGB or Tc: any 24-bit colour
};
// The kind from the entry and COLORTERM, which a terminal sets to say it has 24-bit colour.
TerminalKind terminal_kind(const TerminfoEntry& entry, std::string_view colorterm);
// The kind of the terminal on standard output, read from its environment on the first call.
// POSIX only.
TerminalKind output_terminal_kind();
// SGR: the colours of the text written from now on, as near as the terminal's colours go.
// The console's sixteen are the sixteen ANSI colours of the same names.
std::string text_colours_sequence(Colours colours, TerminalKind kind);
// Gives the terminal back its own colours: OSC 110/111 reset the default foreground and
// background, SGR 0 the attributes.
inline constexpr char restore_sequence[] = "\x1b]110\x07\x1b]111\x07\x1b[0m";

// Asks for the default background (OSC 11), then for the device attributes (DA1), which
// every terminal answers: a terminal whose DA1 answer comes first has no OSC 11.
inline constexpr char colour_query[] = "\x1b]11;?\x07\x1b[c";
struct TerminalAnswer {
    bool default_colours = false;    // the OSC 11 answer came before the DA1 answer
    bool device_attributes = false;  // the DA1 answer is complete
};
TerminalAnswer parse_terminal_answer(std::string_view bytes);

// POSIX terminals only.
// Whether the terminal on standard output takes OSC 10/11; asked on the first call only.
bool terminal_sets_default_colours();
// Restores the terminal's colours at exit, however the program ends, from now on.
void restore_colours_at_exit();

// Raw mode on a terminal: keys come one by one and are not echoed. False when the
// descriptor is no terminal.
bool enter_raw_mode(int terminal);
void leave_raw_mode();

// A key event of the Windows console: the key went down or up, and its virtual-key code.
struct ConsoleKeyEvent {
    bool down;
    int virtual_key;
};
// Whether a pause ends at this event: a key going down that is more than a modifier or a lock
// alone, as the Windows console's own pause has it.
bool is_pause_key(ConsoleKeyEvent event);

// The next byte of input, or -1 when none comes within timeout_ms (-1: no limit) or the
// input has ended.
using ByteSource = std::function<int(int timeout_ms)>;
// How long the bytes of one key may be apart; longer apart, they are separate keys.
inline constexpr int key_quiet_ms = 100;
// Takes the bytes of one key press from next and returns them: one byte, a UTF-8
// character or a whole escape sequence. Empty at the end of input.
std::string read_key(const ByteSource& next);

}  // namespace console::detail
