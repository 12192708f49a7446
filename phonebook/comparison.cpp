/*
 * Reads the contact text and tests the record at cursor against the wanted name and type. On a
 * match it sets found and passes the three fields to g1.contDisp.
 */
#include "contacts/contact_match.h"
#include "contacts/contact_text.h"
#include "phonebook/gui.h"
#include "phonebook/operations.h"
#include "read_contacts.h"

void comparison(const char* keyName, const char* keyType, structure* cursor, bool& found) {
    char text[textSize];
    int length = 0;
    readContacts(text, length);
    char name[fieldSize];
    char type[fieldSize];
    char number[fieldSize];
    // On no match, found keeps its earlier value, so a caller can gather one answer across many
    // records.
    if (!compareRecord(text, length, cursor, keyName, keyType, name, type, number)) return;
    found = true;
    g1.contDisp(name, type, number);
}
