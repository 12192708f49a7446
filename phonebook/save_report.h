// What a save that did not succeed tells the user, as every writer of the store tells it.
#pragma once
#include "contacts/contact_file.h"

// A file that cannot be written at all ends the program: " ERROR OPENING FILE !", two line
// ends, the console pause, exit status 1 (a message box without a console). Any other failure
// is told on standard error and gives false; the old file is then as it was. True for a save
// that succeeded.
bool reportSave(const SaveResult& result);
