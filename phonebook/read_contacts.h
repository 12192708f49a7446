// The read of the count and of the record scan, which tell failures on the console.
#pragma once

// Reads the contact file into text (textSize bytes). A file that cannot be opened shows
// "ERROR OPENING FILE" and then "ERROR READING FILE", a failed read the latter, without line
// ends; the text is then empty. A file too big keeps its first textSize characters.
void readContacts(char* text, int& length);
