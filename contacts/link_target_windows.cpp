#include "link_target.h"

#include <windows.h>

#include <cerrno>
#include <cstring>

#include "os/utf16_windows.h"

namespace {

constexpr int wideSize = 4096;

bool copyName(const char* name, char* path, int size) {
    if (static_cast<int>(std::strlen(name)) >= size) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::strcpy(path, name);
    return true;
}

}  // namespace

bool linkTarget(const char* name, char* path, int size) {
    wchar_t wideName[wideSize];
    if (!os::to_utf16(name, wideName, wideSize)) {
        errno = ENAMETOOLONG;
        return false;
    }
    // Opening follows the whole chain; the handle then names the file at its end. Every file is
    // asked, not only those marked as links: Wine does not mark the Unix links it follows. A
    // missing file, or a dangling link, cannot be opened and keeps its own name.
    const HANDLE file = CreateFileW(wideName, 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return copyName(name, path, size);
    wchar_t target[wideSize];
    const DWORD length =
        GetFinalPathNameByHandleW(file, target, wideSize, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    CloseHandle(file);
    if (length == 0 || length >= static_cast<DWORD>(wideSize) || !os::to_utf8(target, path, size)) {
        errno = ENAMETOOLONG;
        return false;
    }
    return true;
}
