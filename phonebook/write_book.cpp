/*
 * Saves a new text of the contact file and handles what went wrong. An unwritable file ends the
 * program after a console pause, and a failed write is told on standard error.
 */
#include "phonebook/write_book.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "console/console.h"
#include "phonebook/contact_file.h"

bool writeBook(const char* text, int length) {
    const SaveResult result = saveBook(text, length);
    if (result.status == SaveStatus::cannotCreate) {
        console::out() << " ERROR OPENING FILE !\n\n" << std::flush;
        // The pause keeps the message readable before the program exits.
        console::run("pause");
        std::exit(1);
    }
    if (result.status == SaveStatus::failed) {
        std::cerr << "phonebook: cannot save \"" << bookFileName << "\": " << std::strerror(result.error)
                  << "; nothing was changed\n";
        return false;
    }
    return true;
}
