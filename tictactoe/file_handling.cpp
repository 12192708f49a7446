#include "tictactoe/file_handling.h"

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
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
    const auto length = static_cast<ssize_t>(first + second);

    // At the end, but never before byte 2: writing past the end of a shorter file leaves
    // zero bytes in the gap.
    const off_t end = lseek(fd, 0, SEEK_END);
    lseek(fd, std::max<off_t>(end, 2), SEEK_SET);
    if (write(fd, buff, static_cast<std::size_t>(length)) != length) {
        out << "ERROR Writing " << std::endl;
        console::run("PAUSE");
    } else {
        out << "SUCESSFULLY WRITTEN \n";
    }
    if (fd != -1) close(fd);
}
