// The contact store's operations on "Phone book.txt". Each takes what it needs from the
// user through g1 and opens and closes the file itself.
#pragma once
#include "contacts/contact_file.h"
#include "contacts/record_cursor.h"

int nameCounter();
// Takes the contact data (the text before the first "}") into buffer (textSize bytes), with a
// zero behind it when there is room, and its length into length.
ReadStatus fileIn(char* buffer, int& length);
void newentry();
void search();
void comparison(const char* keyName, const char* keyType, structure* cursor, bool& found);
void forDelete();
void deleteParticular();
