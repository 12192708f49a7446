/*
 * Counts the records in a fresh read of the contact file; a failed read counts as an empty text.
 */
#include "contacts/contact_text.h"
#include "phonebook/operations.h"
#include "read_contacts.h"

int nameCounter() {
    char text[textSize];
    int length = 0;
    readContacts(text, length);
    return countRecords(text, length);
}
