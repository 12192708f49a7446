// Saving a new text of the contact file, as every writer of the store does it.
#pragma once

// Saves text as the contact file. A file that cannot be written at all ends the program:
// " ERROR OPENING FILE !", two line ends, the console pause, exit status 1. A write that
// fails is told on standard error and returns false; the old file is then as it was.
bool writeBook(const char* text, int length);
