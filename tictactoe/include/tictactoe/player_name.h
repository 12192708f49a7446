// A player's name as it is typed: printable text only, at most 19 bytes, never part of a
// UTF-8 character, so that neither the console, the board window nor "b.txt" ever gets a
// control sequence from it.
#pragma once
#include <cstddef>
#include <streambuf>

// The bytes a name keeps, with its zero byte, in the game's 20-byte name arrays.
constexpr std::size_t nameBytes = 19;

// Reads a name from the input line at hand into name, zero-filled first. Control characters
// (C0 but Tab, DEL, C1) and bytes that are no UTF-8 are dropped as they are read and take no
// room; valid UTF-8 is kept as it is. The name ends before the line end, and before a
// character that would not fit whole in nameBytes: those stay in the input, and so does the
// rest of the line.
void readPlayerName(std::streambuf& in, char (&name)[nameBytes + 1]);
