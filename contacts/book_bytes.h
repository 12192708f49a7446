// The contact file's bytes as every reader takes them, the same on both systems.
#pragma once
#include "contacts/contact_file.h"
#include "contacts/contact_text.h"

// The limit counts the text with each line end as one character, so a text that fits takes at
// most twice textSize bytes (every character a CR LF line end). A reader takes one byte more
// from the file's start: it always makes a text too big.
constexpr int bookBytesSize = 2 * textSize + 1;

// Joins the CR LF line ends of the count bytes taken and puts the text's first textSize
// characters into text (textSize bytes, zeroed behind them). The bytes are joined in place.
ReadStatus textOfBookBytes(char* bytes, long count, char* text, int& length);
