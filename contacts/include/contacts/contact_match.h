// Comparing records with the keys of a search or a delete: name and type must equal the keys,
// letter case aside; the number is never compared.
#pragma once
#include "contacts/record_cursor.h"

// The search's step: scans the record at the cursor and takes it apart by the filtered reading
// into name, type and number (fieldSize bytes each). True when it matches the keys; false also
// when no further record lies in the data.
bool compareRecord(const char* text, int length, structure* cursor, const char* keyName,
                   const char* keyType, char* name, char* type, char* number);

// The delete's walk over at most count records, by the raw reading: true for the first record
// that matches the keys, with where its body lies (first character, and its ")").
bool findRecord(const char* text, int length, int count, const char* keyName, const char* keyType,
                int& bodyStart, int& bodyEnd);
