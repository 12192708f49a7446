#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "tictactoe/file_handling_io.h"

// The entry is formed with the text-mode line end already, so the file is used in binary
// mode and the bytes written are exactly the entry's.
const char recordLineEnd[] = "\r\n";

int openRecord() { return _wopen(L"b.txt", _O_RDWR | _O_BINARY); }

// The runtime may end the program on a call with no file, where POSIX only fails it.
long readRecord(int record, char* to, std::size_t count) {
    if (record == -1) return -1;
    _lseeki64(record, 2, SEEK_SET);
    return _read(record, to, static_cast<unsigned>(count));
}

bool appendEntry(int record, const char* entry, std::size_t length) {
    if (record == -1) return false;
    const long long end = _lseeki64(record, 0, SEEK_END);
    if (end == -1 || _lseeki64(record, std::max(end, 2LL), SEEK_SET) == -1) return false;
    std::size_t done = 0;
    while (done < length) {
        const int n = _write(record, entry + done, static_cast<unsigned>(length - done));
        if (n <= 0) {
            const errno_t cut = done > 0 ? _chsize_s(record, end) : 0;
            if (cut != 0) {
                std::cerr << "tictactoe: \"b.txt\" keeps part of this run's entry: " << std::strerror(cut) << '\n';
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void closeRecord(int record) {
    if (record != -1) _close(record);
}
