#include "contacts/contact_file.h"

#include <windows.h>

#include <cerrno>
#include <cstring>
#include <cwchar>

#include "book_bytes.h"
#include "contacts/contact_text.h"
#include "link_target.h"
#include "os/line_ends.h"
#include "os/utf16_windows.h"

namespace {

constexpr int pathSize = 4096;
// What a saved file keeps of the old one's attributes; read-only files are not saved.
constexpr DWORD keptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The errno that tells the same as the last Windows error, for the message on standard error.
int lastErrno() {
    switch (GetLastError()) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_WRITE_PROTECT: return EACCES;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
        default: return EIO;
    }
}

// Reads until count bytes or the end of the file; -1 on an error.
long readFully(HANDLE file, char* to, long count) {
    long got = 0;
    while (got < count) {
        DWORD n = 0;
        if (!ReadFile(file, to + got, static_cast<DWORD>(count - got), &n, nullptr)) return -1;
        if (n == 0) break;
        got += static_cast<long>(n);
    }
    return got;
}

bool writeFully(HANDLE file, const char* from, int count) {
    int done = 0;
    while (done < count) {
        DWORD n = 0;
        if (!WriteFile(file, from + done, static_cast<DWORD>(count - done), &n, nullptr))
            return false;
        done += static_cast<int>(n);
    }
    return true;
}

// A file on a disk: not a pipe, a device or a directory (which open only with a flag of their own).
bool isRegularFile(HANDLE file) { return GetFileType(file) == FILE_TYPE_DISK; }

bool seek(HANDLE file, LONGLONG offset) {
    LARGE_INTEGER to{};
    to.QuadPart = offset;
    return SetFilePointerEx(file, to, nullptr, FILE_BEGIN) != 0;
}

bool isRegularPath(const wchar_t* path) {
    const HANDLE file = CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return true;  // what cannot be asked is left to the save to find out
    BY_HANDLE_FILE_INFORMATION info{};
    const bool regular = isRegularFile(file) && GetFileInformationByHandle(file, &info) &&
                         !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    CloseHandle(file);
    return regular;
}

// Windows refuses to replace a file that another program has open, if only for a moment (a
// second phone book reading it, a virus scanner, a sync client): the rename is tried again
// for a while before it counts as failed.
bool replaceFile(const wchar_t* from, const wchar_t* to) {
    constexpr DWORD waitMs = 2000;
    constexpr DWORD retryMs = 10;
    for (DWORD waited = 0;; waited += retryMs) {
        if (MoveFileExW(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
        const DWORD error = GetLastError();
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || waited >= waitMs)
            return false;
        Sleep(retryMs);
    }
}

// Where no file can be made beside the contact file (a folder that refuses new files), the
// file is rewritten in place; a write that fails puts the old bytes back, or removes the file
// when it made it.
SaveResult rewriteInPlace(const wchar_t* path, const char* bytes, int length, bool hadFile) {
    const HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {SaveStatus::cannotCreate, lastErrno()};
    if (!isRegularFile(file)) {
        CloseHandle(file);
        return {SaveStatus::notRegularFile, 0};
    }
    char old[bookBytesSize];
    LARGE_INTEGER oldSize{};
    const long oldLength = readFully(file, old, bookBytesSize);
    if (oldLength < 0 || !GetFileSizeEx(file, &oldSize)) {
        const int error = lastErrno();
        CloseHandle(file);
        return {SaveStatus::failed, error};
    }

    const bool ok = seek(file, 0) && writeFully(file, bytes, length) && SetEndOfFile(file) &&
                    FlushFileBuffers(file);
    const int error = ok ? 0 : lastErrno();
    if (!ok && hadFile) {
        seek(file, 0);
        writeFully(file, old, static_cast<int>(oldLength));
        seek(file, oldSize.QuadPart);
        SetEndOfFile(file);
        FlushFileBuffers(file);
    }
    CloseHandle(file);
    if (!ok && !hadFile) DeleteFileW(path);
    return {ok ? SaveStatus::saved : SaveStatus::failed, error};
}

}  // namespace

ReadStatus readBook(char* text, int& length) {
    length = 0;
    std::memset(text, 0, textSize);
    wchar_t name[pathSize];
    os::to_utf16(bookFileName, name, pathSize);
    const HANDLE file = CreateFileW(name, GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                   ? ReadStatus::missing
                   : ReadStatus::openFailed;
    }
    if (!isRegularFile(file)) {  // a pipe is not waited on, a device not read
        CloseHandle(file);
        return ReadStatus::readFailed;
    }
    char bytes[bookBytesSize];
    const long got = readFully(file, bytes, bookBytesSize);
    CloseHandle(file);
    if (got < 0) return ReadStatus::readFailed;
    return textOfBookBytes(bytes, got, text, length);
}

SaveResult saveBook(const char* text, int length) {
    if (length < 0 || length > textSize) return {SaveStatus::failed, EINVAL};
    // A linked contact file (in a synced folder, say) is saved where the link leads.
    char target[pathSize];
    if (!linkTarget(bookFileName, target, pathSize)) return {SaveStatus::cannotCreate, errno};
    wchar_t path[pathSize];
    if (!os::to_utf16(target, path, pathSize)) return {SaveStatus::cannotCreate, ENAMETOOLONG};
    const DWORD attributes = GetFileAttributesW(path);
    const bool hadFile = attributes != INVALID_FILE_ATTRIBUTES;
    // A device or a pipe is never replaced by a plain file.
    if (hadFile && !isRegularPath(path)) return {SaveStatus::notRegularFile, 0};
    // A read-only contact file is not replaced behind its owner's back.
    if (hadFile && (attributes & FILE_ATTRIBUTE_READONLY))
        return {SaveStatus::cannotCreate, EACCES};

    char bytes[2 * textSize];
    const int byteCount =
        os::split_line_ends(text, length, bytes);  // a text file on Windows holds CR LF

    // One name for every save: the next save clears what a killed one left (under the lock).
    wchar_t temporary[pathSize];
    const bool named = std::swprintf(temporary, pathSize, L"%ls.tmp", path) > 0;
    if (named) DeleteFileW(temporary);
    const HANDLE file = named ? CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                            FILE_ATTRIBUTE_NORMAL, nullptr)
                              : INVALID_HANDLE_VALUE;
    if (file == INVALID_HANDLE_VALUE) return rewriteInPlace(path, bytes, byteCount, hadFile);

    bool ok = writeFully(file, bytes, byteCount) && FlushFileBuffers(file);
    int error = ok ? 0 : lastErrno();
    CloseHandle(file);
    if (ok && hadFile && (attributes & keptAttributes) &&
        !SetFileAttributesW(temporary, attributes & keptAttributes)) {
        ok = false;
        error = lastErrno();
    }
    if (ok && !replaceFile(temporary, path)) {
        ok = false;
        error = lastErrno();
    }
    if (!ok) {
        DeleteFileW(temporary);
        return {SaveStatus::failed, error};
    }
    return {SaveStatus::saved, 0};
}
