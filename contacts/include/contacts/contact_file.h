// Access to "Phone book.txt" in the working directory: one read of the whole file, and a save
// that replaces it completely or not at all.
#pragma once

constexpr const char* bookFileName = "Phone book.txt";

enum class ReadStatus {
    read,        // the whole file is in the text
    missing,     // there is no file: the text is empty
    openFailed,  // the file is there but cannot be opened: the text is empty
    readFailed,  // reading failed, or a pipe, a device or a folder is behind the name: the text is
                 // empty
    tooBig       // more than textSize characters: the text holds the first of them only
};

// Zeroes text (textSize bytes) and reads the file into it, CR LF as one "\n": the limit counts
// each line end as one character, whichever form the file holds it in. A pipe, a device or a
// directory behind the name is not read, nor waited on.
ReadStatus readBook(char* text, int& length);

enum class SaveStatus {
    saved,
    cannotCreate,   // the file cannot be opened for writing (read-only file, or none in a read-only
                    // directory)
    failed,         // writing failed (no space, file size limit, ...): the old file is as it was
    notRegularFile  // a pipe, a device or a directory is behind the name: it is left as it is
};

struct SaveResult {
    SaveStatus status;
    int error;  // errno of the failure
};

// Writes text to a new file beside the contact file, syncs it and renames it over the contact
// file, keeping that file's permission bits, owner and group where it may; an interrupted save
// leaves the old file whole. The new file has one fixed name, so a save clears what a killed
// one left: savers must hold the BookLock.
// A contact file that is a symbolic link is saved where its chain of links ends; the links stay.
// Where no new file can be made there (a read-only directory), the file is rewritten in place
// and a write that fails puts the old text back. A text longer than textSize bytes, or of a
// negative length, is not saved.
SaveResult saveBook(const char* text, int length);
