// The game record "b.txt" on this platform: opened for reading and writing, never created,
// its text-mode line end, and an append that stores the entry whole or not at all.
#pragma once
#include <cstddef>

// What ends a line in a text file here: "\n", CR LF on Windows.
extern const char recordLineEnd[];

// "b.txt" for reading and writing, or -1 when it is missing or cannot be opened.
int openRecord();
// Reads up to count bytes from byte 2 on; -1 when that fails (a record of -1 included).
long readRecord(int record, char* to, std::size_t count);
// Writes the entry whole at the end of the file, never before byte 2 (the gap of a shorter
// file reads as zero bytes), or stores nothing: a part written is cut off again.
bool appendEntry(int record, const char* entry, std::size_t length);
void closeRecord(int record);
