#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

#include "tictactoe/file_handling_io.h"

namespace {

// A file-size limit raises SIGXFSZ, which would end the game before its farewell; the write's
// EFBIG is enough.
class SizeLimitSignalIgnored {
public:
    SizeLimitSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &saved_);
    }
    ~SizeLimitSignalIgnored() { sigaction(SIGXFSZ, &saved_, nullptr); }
    SizeLimitSignalIgnored(const SizeLimitSignalIgnored&) = delete;
    SizeLimitSignalIgnored& operator=(const SizeLimitSignalIgnored&) = delete;

private:
    struct sigaction saved_ {};
};

}  // namespace

const char recordLineEnd[] = "\n";

int openRecord() { return TEMP_FAILURE_RETRY(open("b.txt", O_RDWR)); }

long readRecord(int record, char* to, std::size_t count) {
    lseek(record, 2, SEEK_SET);
    return read(record, to, count);
}

bool appendEntry(int record, const char* entry, std::size_t length) {
    const off_t end = lseek(record, 0, SEEK_END);
    if (end == -1 || lseek(record, std::max<off_t>(end, 2), SEEK_SET) == -1) return false;
    const SizeLimitSignalIgnored sizeLimit;
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = write(record, entry + done, length - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (done > 0 && ftruncate(record, end) != 0) {
                std::cerr << "tictactoe: \"b.txt\" keeps part of this run's entry: " << std::strerror(errno) << '\n';
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void closeRecord(int record) {
    if (record != -1) close(record);
}
