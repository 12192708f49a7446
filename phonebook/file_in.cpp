/*
 * Copies the contact data from a fresh read of the book into the caller's buffer, telling open and
 * read failures on the console.
 */
#include <cstring>
#include <ostream>

#include "console/console.h"
#include "contacts/contact_text.h"
#include "phonebook/operations.h"

// A missing file is an empty book: the first save creates it.
ReadStatus fileIn(char* buffer, int& length) {
    char text[textSize];
    int textLength = 0;
    const ReadStatus status = readBook(text, textLength);
    if (status == ReadStatus::openFailed) console::out() << "\nERROR OPENING FILE\n" << std::flush;
    if (status == ReadStatus::readFailed) console::out() << "\nERROR READING FILE\n" << std::flush;
    // Only the part before the first "}" is kept as the length.
    length = dataLength(text, textLength);
    std::memcpy(buffer, text, length);
    // A buffer filled to all textSize bytes has no room for the zero and is left without it.
    if (length < textSize) buffer[length] = 0;
    return status;
}
