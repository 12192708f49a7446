/*
 * Reads the path of the running executable and keeps its stem, with the UTF-8 bytes copied into a
 * plain string.
 */
#include "os/program_name.h"

#include <filesystem>

#include <windows.h>

namespace os {

std::string program_name() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    // A zero length means the call failed and MAX_PATH means the path was cut short, so the name
    // "program" is used in either case.
    if (length == 0 || length == MAX_PATH) return "program";
    const std::u8string stem = std::filesystem::path(path, path + length).stem().u8string();
    return {stem.begin(), stem.end()};
}

}  // namespace os
