#include "tictactoe/typed_input.h"

#include <climits>
#include <string>

namespace {

using Traits = std::char_traits<char>;

bool isEnd(int c) { return Traits::eq_int_type(c, Traits::eof()); }
bool isDigit(int c) { return c >= '0' && c <= '9'; }
// White space as the "C" locale has it.
bool isSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The next character after white space, left in the input.
int skipSpace(std::streambuf& in) {
    int c = in.sgetc();
    while (isSpace(c)) c = in.snextc();
    return c;
}

}  // namespace

std::optional<int> readMove(std::streambuf& in) {
    int c = skipSpace(in);
    if (isEnd(c)) return std::nullopt;
    const bool negative = c == '-';
    if (c == '-' || c == '+') c = in.snextc();
    // The magnitude an int holds, one more below zero.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    bool digits = false;
    for (; isDigit(c); c = in.snextc()) {
        digits = true;
        if (magnitude <= limit) magnitude = magnitude * 10 + (c - '0');
    }
    if (digits && magnitude <= limit) return static_cast<int>(negative ? -magnitude : magnitude);
    // A number broken off by the end of the input is that end.
    if (isEnd(c)) return std::nullopt;
    while (!isEnd(c) && c != '\n') c = in.snextc();
    in.sbumpc();
    return 0;
}

bool readPlayAgain(std::streambuf& in) {
    const int c = skipSpace(in);
    if (isEnd(c)) return false;
    in.sbumpc();
    return c == 'y' || c == 'Y';
}
