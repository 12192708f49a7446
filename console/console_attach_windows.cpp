#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <iterator>

#include "internal.h"

namespace console::detail {

namespace {

// Linked for the GUI subsystem: a window program, to which Windows gives no console.
bool is_window_program() {
    const auto* image = reinterpret_cast<const unsigned char*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + dos->e_lfanew);
    return headers->OptionalHeader.Subsystem == IMAGE_SUBSYSTEM_WINDOWS_GUI;
}

// A console, a file, a pipe or a device such as NUL behind the standard handle.
bool goes_somewhere(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

void take_console() {
    if (is_window_program()) {
        // Ctrl+C typed at the prompt is the shell's, not for a window sharing its console.
        if (AttachConsole(ATTACH_PARENT_PROCESS)) SetConsoleCtrlHandler(nullptr, TRUE);
    } else if (!goes_somewhere(STD_INPUT_HANDLE)) {
        AllocConsole();  // fails where the program has a console already
    }
}

struct StandardStream {
    DWORD which;
    std::FILE* stream;
    int descriptor;
    const wchar_t* device;
    int flags;
};

// Binds the C runtime's stream, which had no handle at start, to the console, if the program
// has one now; with the read and write access that the console calls need.
void bind_to_console(const StandardStream& standard) {
    const HANDLE console = CreateFileW(standard.device, GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                       0, nullptr);
    if (console == INVALID_HANDLE_VALUE) return;
    const int opened = _open_osfhandle(reinterpret_cast<std::intptr_t>(console), standard.flags);
    if (opened < 0) {
        CloseHandle(console);
        return;
    }
    if (_dup2(opened, standard.descriptor) == 0) {
        // Wine's runtime marks the stream itself as having no descriptor, and neither _dup2
        // nor freopen binds it again.
        standard.stream->_file = standard.descriptor;
        SetStdHandle(standard.which, reinterpret_cast<HANDLE>(_get_osfhandle(standard.descriptor)));
    }
    _close(opened);
}

}  // namespace

void attach_console() {
    const StandardStream standards[] = {
        {STD_INPUT_HANDLE, stdin, 0, L"CONIN$", _O_RDONLY},
        {STD_OUTPUT_HANDLE, stdout, 1, L"CONOUT$", _O_WRONLY},
        {STD_ERROR_HANDLE, stderr, 2, L"CONOUT$", _O_WRONLY},
    };
    HANDLE kept[std::size(standards)];
    for (std::size_t i = 0; i < std::size(standards); ++i)
        kept[i] = goes_somewhere(standards[i].which) ? GetStdHandle(standards[i].which) : nullptr;
    take_console();
    for (std::size_t i = 0; i < std::size(standards); ++i) {
        if (kept[i] != nullptr) {
            SetStdHandle(standards[i].which, kept[i]);  // a new console claims them all
        } else {
            bind_to_console(standards[i]);
        }
    }
}

}  // namespace console::detail
