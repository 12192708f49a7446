#include "link_target.h"

#include <windows.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "os/utf16_windows.h"

namespace {

constexpr int wideSize = 4096;
constexpr DWORD longestPath = 32767;  // in UTF-16 units, "\\?\" form included

bool copyName(const char* name, char* path, int size) {
    if (static_cast<int>(std::strlen(name)) >= size) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::strcpy(path, name);
    return true;
}

bool isSameFile(const std::wstring& path, const BY_HANDLE_FILE_INFORMATION& file) {
    const HANDLE other = CreateFileW(path.c_str(), 0,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (other == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool same = GetFileInformationByHandle(other, &info) &&
                      info.dwVolumeSerialNumber == file.dwVolumeSerialNumber &&
                      info.nFileIndexHigh == file.nFileIndexHigh &&
                      info.nFileIndexLow == file.nFileIndexLow;
    CloseHandle(other);
    return same;
}

// Wine asks for the final path with a buffer of MAX_PATH characters of its own, and answers
// ERROR_MORE_DATA for every longer one whatever the caller's buffer. There the path is the
// file's name on its volume, on the drive where that name leads to this very file.
std::wstring pathOnItsDrive(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION self{};
    std::vector<char> info(sizeof(FILE_NAME_INFO) + longestPath * sizeof(wchar_t));
    const auto* name = reinterpret_cast<const FILE_NAME_INFO*>(info.data());
    if (!GetFileInformationByHandle(file, &self) ||
        !GetFileInformationByHandleEx(file, FileNameInfo, info.data(),
                                      static_cast<DWORD>(info.size())))
        return L"";
    const std::wstring onVolume(name->FileName, name->FileNameLength / sizeof(wchar_t));
    const DWORD drives = GetLogicalDrives();
    for (int drive = 0; drive < 26; ++drive) {
        if (!(drives & (1u << drive))) continue;
        const std::wstring path =
            std::wstring(L"\\\\?\\") + static_cast<wchar_t>(L'A' + drive) + L':' + onVolume;
        if (isSameFile(path, self)) return path;
    }
    return L"";
}

// The full path of the file the handle is open on, in the "\\?\" form that takes paths longer
// than MAX_PATH; empty when it cannot be told.
std::wstring finalPath(HANDLE file) {
    constexpr DWORD flags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        // Too small a buffer gets the size it needs, its zero counted.
        const DWORD answer =
            GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()), flags);
        if (answer == 0)
            return GetLastError() == ERROR_MORE_DATA ? pathOnItsDrive(file) : std::wstring();
        const bool fits = answer < path.size();
        path.resize(answer);
        if (fits) return path;
    }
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
    const std::wstring target = finalPath(file);
    CloseHandle(file);
    if (target.empty() || !os::to_utf8(target.c_str(), path, size)) {
        errno = ENAMETOOLONG;
        return false;
    }
    return true;
}
