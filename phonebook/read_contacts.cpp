/*
 * Reads the contact file for the count and the record scan, telling failures on the console and
 * flushing once at the end.
 */
#include "read_contacts.h"

#include <ostream>

#include "console/console.h"
#include "contacts/contact_file.h"

void readContacts(char* text, int& length) {
    const ReadStatus status = readBook(text, length);
    if (status == ReadStatus::missing || status == ReadStatus::openFailed)
        console::out() << "ERROR OPENING FILE";
    if (status != ReadStatus::read && status != ReadStatus::tooBig)
        console::out() << "ERROR READING FILE";
    console::out() << std::flush;
}
