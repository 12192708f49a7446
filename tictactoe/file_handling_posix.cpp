#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "file_handling_io.h"
#include "os/size_limit_posix.h"

const char recordLineEnd[] = "\n";

// Appending, so that two games ending at once each add their entry whole. A pipe is not waited
// on, and only a regular file is taken: never a device, a pipe or a folder.
int openRecord() {
    const int record =
        TEMP_FAILURE_RETRY(open("b.txt", O_RDWR | O_APPEND | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (record == -1 || (fstat(record, &st) == 0 && S_ISREG(st.st_mode))) return record;
    close(record);
    return -1;
}

long readRecord(int record, char* to, std::size_t count) {
    lseek(record, 2, SEEK_SET);
    return read(record, to, count);
}

bool appendEntry(int record, const char* entry, std::size_t length) {
    struct stat st {};
    if (record == -1 || fstat(record, &st) != 0) return false;
    // One write, so no other game's entry can come between its bytes; a file shorter than the
    // two leading bytes gets the missing ones as zeros in front of the entry.
    const std::size_t gap = st.st_size < 2 ? static_cast<std::size_t>(2 - st.st_size) : 0;
    char bytes[2 + 512];
    if (length > sizeof bytes - gap) return false;
    std::memset(bytes, 0, gap);
    std::memcpy(bytes + gap, entry, length);
    // A file-size limit must not end the game before its farewell.
    const os::SizeLimitSignalIgnored sizeLimit;
    const ssize_t n = TEMP_FAILURE_RETRY(write(record, bytes, gap + length));
    if (n == static_cast<ssize_t>(gap + length)) return true;
    if (n > 0 && ftruncate(record, st.st_size) != 0) {
        std::cerr << "tictactoe: \"b.txt\" keeps part of this run's entry: " << std::strerror(errno)
                  << '\n';
    }
    return false;
}

void closeRecord(int record) {
    if (record != -1) close(record);
}
