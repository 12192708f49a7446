#include "tictactoe/file_handling.h"

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <ostream>

#include "console/console.h"

namespace {

// A file made on Windows reads as text: each CR LF becomes "\n"; the freed tail is zeros.
void joinLineEnds(char* text, ssize_t length) {
    ssize_t kept = 0;
    for (ssize_t i = 0; i < length; ++i) {
        if (text[i] == '\r' && i + 1 < length && text[i + 1] == '\n') continue;
        text[kept++] = text[i];
    }
    std::memset(text + kept, 0, static_cast<std::size_t>(length - kept));
}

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

// Writes the entry whole at the end of the file, never before byte 2 (the gap of a shorter
// file reads as zero bytes), or stores nothing: a part written is cut off again.
bool appendEntry(int fd, const char* entry, std::size_t length) {
    const off_t end = lseek(fd, 0, SEEK_END);
    if (end == -1 || lseek(fd, std::max<off_t>(end, 2), SEEK_SET) == -1) return false;
    const SizeLimitSignalIgnored sizeLimit;
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = write(fd, entry + done, length - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (done > 0 && ftruncate(fd, end) != 0) {
                std::cerr << "tictactoe: \"b.txt\" keeps part of this run's entry: " << std::strerror(errno) << '\n';
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

void file(int a, int ii, const char* name1, const char* name2) {
    std::ostream& out = console::out();
    const int fd = open("b.txt", O_RDWR);
    if (fd == -1) {
        out << "ERROR OPENING" << std::endl;
        console::run("PAUSE");
    } else {
        out << "OPENED SUCESSFULLY\n";
    }

    lseek(fd, 2, SEEK_SET);
    char xyz[500] = {};
    const ssize_t got = read(fd, xyz, sizeof xyz);
    if (got == -1) {
        out << "ERROR reading" << std::endl;
        console::run("color 1a");
    } else {
        out << "Read SUCESSFULLY\n";
        joinLineEnds(xyz, got);
    }
    out << "Previously Played Games Record is\n";
    out.write(xyz, sizeof xyz);
    out << "\n\n";

    // Each line with its terminating zero byte, the second right behind the first.
    char buff[500] = {};
    const int first = std::snprintf(buff, 64, "%.19s %d\n", name1, ii) + 1;
    const int second = std::snprintf(buff + first, 64, "%.19s %d\n", name2, a) + 1;
    if (!appendEntry(fd, buff, static_cast<std::size_t>(first + second))) {
        out << "ERROR Writing " << std::endl;
        console::run("PAUSE");
    } else {
        out << "SUCESSFULLY WRITTEN \n";
    }
    if (fd != -1) close(fd);
}
