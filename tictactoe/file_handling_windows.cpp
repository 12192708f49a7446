#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <iostream>

#include "file_handling_io.h"

// The entry is formed with the text-mode line end already, so the file is used in binary
// mode and the bytes written are exactly the entry's.
const char recordLineEnd[] = "\r\n";

namespace {

HANDLE handleOf(int record) { return reinterpret_cast<HANDLE>(_get_osfhandle(record)); }

// Cuts off what a failed append wrote; the append-only handle cannot.
void cutBack(LONGLONG size) {
    const HANDLE file = CreateFileW(L"b.txt", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    LARGE_INTEGER at{};
    at.QuadPart = size;
    const bool cut = file != INVALID_HANDLE_VALUE &&
                     SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    if (!cut) std::cerr << "tictactoe: \"b.txt\" keeps part of this run's entry\n";
}

// Windows appends through an append-only handle whole, but Wine does not: there two games
// ending at once could write over each other's entry. Appends therefore also take turns, on a
// byte far beyond the file's end, which blocks no read or write of the file itself.
class AppendLock {
public:
    explicit AppendLock(HANDLE file) : file_(file) {
        at_.OffsetHigh = 0x7fffffff;
        locked_ = LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at_);
    }
    ~AppendLock() {
        if (locked_) UnlockFileEx(file_, 0, 1, 0, &at_);
    }
    AppendLock(const AppendLock&) = delete;
    AppendLock& operator=(const AppendLock&) = delete;

private:
    HANDLE file_;
    OVERLAPPED at_{};
    bool locked_;
};

}  // namespace

// Append-only writing, so that two games ending at once each add their entry whole. Only a
// file on a disk is taken: never a device, a pipe or a folder.
int openRecord() {
    const HANDLE file = CreateFileW(L"b.txt", GENERIC_READ | FILE_APPEND_DATA,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return -1;
    const int record =
        GetFileType(file) == FILE_TYPE_DISK
            ? _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY)
            : -1;
    if (record == -1) CloseHandle(file);
    return record;
}

// The runtime may end the program on a call with no file, where POSIX only fails it.
long readRecord(int record, char* to, std::size_t count) {
    if (record == -1) return -1;
    _lseeki64(record, 2, SEEK_SET);
    return _read(record, to, static_cast<unsigned>(count));
}

bool appendEntry(int record, const char* entry, std::size_t length) {
    if (record == -1) return false;
    const AppendLock lock(handleOf(record));
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handleOf(record), &size)) return false;
    // One write, so no other game's entry can come between its bytes; a file shorter than the
    // two leading bytes gets the missing ones as zeros in front of the entry.
    const std::size_t gap = size.QuadPart < 2 ? static_cast<std::size_t>(2 - size.QuadPart) : 0;
    char bytes[2 + 512];
    if (length > sizeof bytes - gap) return false;
    std::memset(bytes, 0, gap);
    std::memcpy(bytes + gap, entry, length);
    DWORD written = 0;
    const bool whole =
        WriteFile(handleOf(record), bytes, static_cast<DWORD>(gap + length), &written, nullptr) &&
        written == gap + length;
    if (!whole && written > 0) cutBack(size.QuadPart);
    return whole;
}

void closeRecord(int record) {
    if (record != -1) _close(record);
}
