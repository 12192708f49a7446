/*
 * Turns a save's result into what the user is told. Success passes, an unwritable file ends the
 * program, and a target that is no regular file or any other failure is told on standard error.
 */
#include "save_report.h"

#include <cstring>
#include <iostream>

#include "console/console.h"

bool reportSave(const SaveResult& result) {
    switch (result.status) {
        case SaveStatus::saved: return true;
        case SaveStatus::cannotCreate: console::end_with_message(" ERROR OPENING FILE !");
        case SaveStatus::notRegularFile:
            std::cerr << "phonebook: cannot save \"" << bookFileName
                      << "\": it is no regular file (a pipe, a device or a folder); nothing was "
                         "changed\n";
            return false;
        // A plain failure leaves the switch and is told below with the system's text for its error
        // code.
        case SaveStatus::failed: break;
    }
    std::cerr << "phonebook: cannot save \"" << bookFileName
              << "\": " << std::strerror(result.error) << "; nothing was changed\n";
    return false;
}
