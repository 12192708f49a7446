// What the players type besides their names: moves and the answer to "play again?". Read as
// the characters come, keeping only the digits of a number, so a line of any length costs
// no memory.
#pragma once
#include <optional>
#include <streambuf>

// The next whole number typed, as the extraction of an int reads it: white space and line
// ends skipped, an optional sign, the digits. Text that is no number, or a number too large
// for an int, gives 0 and drops the rest of its line. Nothing once the input has ended.
std::optional<int> readMove(std::streambuf& in);

// The first character after white space is "y" or "Y"; the rest of the line stays in the
// input. False for any other character, and at the end of the input.
bool readPlayAgain(std::streambuf& in);
