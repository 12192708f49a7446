#include "os/message_box.h"

#include <io.h>
#include <windows.h>

#include <cstdint>
#include <string>

#include "os/program_name.h"
#include "os/utf16_windows.h"

namespace os {

namespace {

constexpr int text_size = 2048;
// What the C runtime holds for a stream that had no handle when the program started.
constexpr std::intptr_t no_handle = -2;

bool reaches_someone(int descriptor) {
    const std::intptr_t handle = _get_osfhandle(descriptor);
    return handle != -1 && handle != no_handle &&
           GetFileType(reinterpret_cast<HANDLE>(handle)) != FILE_TYPE_UNKNOWN;
}

}  // namespace

bool message_box_if_unseen(int descriptor, std::string_view text) {
    if (reaches_someone(descriptor)) return false;
    wchar_t message[text_size];
    wchar_t title[text_size];
    if (!to_utf16(std::string(text).c_str(), message, text_size) ||
        !to_utf16(program_name().c_str(), title, text_size))
        return false;
    MessageBoxW(nullptr, message, title, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    return true;
}

}  // namespace os
