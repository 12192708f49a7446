#include "tictactoe/file_handling.h"

#include <cstdio>
#include <cstring>
#include <ostream>

#include "console/console.h"
#include "console/shown_text.h"
#include "file_handling_io.h"
#include "os/line_ends.h"

void file(int a, int ii, const char* name1, const char* name2) {
    std::ostream& out = console::out();
    const int record = openRecord();
    if (record == -1) {
        out << "ERROR OPENING" << std::endl;
        console::run("PAUSE");
    } else {
        out << "OPENED SUCESSFULLY\n";
    }

    char xyz[500] = {};
    const long got = readRecord(record, xyz, sizeof xyz);
    if (got == -1) {
        out << "ERROR reading" << std::endl;
        console::run("color 1a");
    } else {
        out << "Read SUCESSFULLY\n";
        // A file made on Windows reads as text; the freed tail is zeros again.
        const auto length = static_cast<std::size_t>(got);
        const std::size_t joined = os::join_line_ends(xyz, length);
        std::memset(xyz + joined, 0, length - joined);
    }
    out << "Previously Played Games Record is\n";
    // What earlier runs or a hand-made file stored is shown to the players, never obeyed.
    out << console::shown_text({xyz, sizeof xyz});
    out << "\n\n";

    // Each line with its terminating zero byte, the second right behind the first.
    char buff[500] = {};
    const int first = std::snprintf(buff, 64, "%.19s %d%s", name1, ii, recordLineEnd) + 1;
    const int second = std::snprintf(buff + first, 64, "%.19s %d%s", name2, a, recordLineEnd) + 1;
    if (!appendEntry(record, buff, static_cast<std::size_t>(first + second))) {
        out << "ERROR Writing " << std::endl;
        console::run("PAUSE");
    } else {
        out << "SUCESSFULLY WRITTEN \n";
    }
    closeRecord(record);
}
