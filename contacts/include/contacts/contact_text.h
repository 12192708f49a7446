// The contact file's text and its records, as pure functions over a text already read.
// A record is "`name/type(number)" and a line end; the contact data ends before the first "}".
// Every function stays within the length it is given, whatever the text holds; a reader never
// holds more than textSize bytes, so text beyond them is not looked at.
#pragma once
#include "contacts/record_cursor.h"

constexpr int textSize = 14000;  // the file text every reader holds, and the most a book holds
constexpr int fieldSize = 50;    // one field: at most 49 bytes and a zero

// Length of the contact data: the text before the first "}", or all of it when there is none.
int dataLength(const char* text, int length);

// Number of records, taken as the "/" characters of the contact data.
int countRecords(const char* text, int length);

// Scans the next record at or after cursor->position: copies its body (the characters between
// the backquote and the ")") into body, zero-terminated, moves the cursor past the ")" and adds
// the body length to totalLength. Returns the body length, or -1 with the cursor unchanged when
// the contact data holds no further complete record. body must hold textSize bytes.
int scanRecord(const char* text, int length, structure* cursor, char* body);

// Filtered reading of a body: the name keeps letters, digits, space and "-", the type letters,
// the number digits, each character whole; bytes that make no UTF-8 character are kept in the
// name and the type. Each field gets at most 49 bytes and a zero.
void filteredReading(const char* body, int bodyLength, char* name, char* type, char* number);

// Raw reading of a body: name and type as they stand, each cut at 49 bytes.
void rawReading(const char* body, int bodyLength, char* name, char* type);

// True when field holds a character that structures the file: "`", "/", "(", ")" or "}".
bool holdsDelimiter(const char* field);

// The file text after appending a record to text's contact data: the data, the record, "}".
// Returns its length, or -1 when it would not fit in textSize bytes. out holds textSize bytes.
int textWithRecord(const char* text, int length, const char* name, const char* type,
                   const char* number, char* out);

// The file text after deleting the record whose body lies at bodyStart..bodyEnd (the index of
// its ")"): the text before its backquote, the data after its ")", a line end and "}".
// Returns its length, or -1 when no such record lies in the data. out holds textSize bytes.
int textWithoutRecord(const char* text, int length, int bodyStart, int bodyEnd, char* out);
