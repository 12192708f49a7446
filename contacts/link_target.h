// The file that a name stands for once its symbolic links are followed.
#pragma once

// Puts into path (size bytes) the end of name's chain of symbolic links: name itself when it is
// no link (on Windows the file's full path), the missing file that a dangling link names (on
// Windows the link's own name). A relative link is taken from the link's
// own directory. Returns false, with errno set, for a chain too long to follow (ELOOP) or a
// path longer than size (ENAMETOOLONG).
bool linkTarget(const char* name, char* path, int size);
