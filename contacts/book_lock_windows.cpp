#include "contacts/book_lock.h"

#include <windows.h>

#include <cstdio>

#include "contacts/contact_file.h"
#include "link_target.h"
#include "os/utf16_windows.h"

namespace {

constexpr int pathSize = 4096;
constexpr DWORD retryMs = 5;
constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The handle that carries the lock, or INVALID_HANDLE_VALUE when there is nothing that could.
HANDLE openLockCarrier() {
    char target[pathSize];
    char lockName[pathSize + 8];
    wchar_t book[pathSize];
    wchar_t lock[pathSize + 8];
    if (!linkTarget(bookFileName, target, pathSize)) return INVALID_HANDLE_VALUE;
    std::snprintf(lockName, sizeof lockName, "%s%s", target, lockSuffix);
    if (!os::to_utf16(target, book, pathSize) || !os::to_utf16(lockName, lock, pathSize + 8))
        return INVALID_HANDLE_VALUE;
    HANDLE file = CreateFileW(lock, GENERIC_READ | GENERIC_WRITE, shareAll, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)  // made by another user
        file = CreateFileW(lock, GENERIC_READ, shareAll, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        file = CreateFileW(book, GENERIC_READ, shareAll, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    return file;
}

// Windows locks keep others from reading and writing the bytes they cover: the lock covers one
// byte far beyond any contact file, so it blocks no read or write of the file itself.
OVERLAPPED lockedByte() {
    OVERLAPPED at{};
    at.OffsetHigh = 0x7fffffff;
    return at;
}

}  // namespace

BookLock::BookLock() : handle_(reinterpret_cast<std::intptr_t>(openLockCarrier())) {
    const HANDLE file = reinterpret_cast<HANDLE>(handle_);
    if (file == INVALID_HANDLE_VALUE)
        return;  // no file and no folder to write to: the save fails on its own
    for (DWORD waited = 0;; waited += retryMs) {
        OVERLAPPED at = lockedByte();
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
            return;
        // A file system without locks cannot be locked; its saves stay whole all the same.
        if (GetLastError() != ERROR_LOCK_VIOLATION && GetLastError() != ERROR_IO_PENDING) return;
        if (waited >= static_cast<DWORD>(lockWaitMs)) {
            busy_ = true;
            return;
        }
        Sleep(retryMs);
    }
}

BookLock::~BookLock() {
    const HANDLE file = reinterpret_cast<HANDLE>(handle_);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
}
