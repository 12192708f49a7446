// The contact file, "Phone book.txt", in the test's working directory.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline void writeBookFile(const std::string& bytes) {
    std::ofstream(std::string("Phone book.txt"), std::ios::binary | std::ios::trunc) << bytes;
}

// The contact file's bytes, or "<missing>".
inline std::string bookFileBytes() {
    std::ifstream file(std::string("Phone book.txt"), std::ios::binary);
    if (!file) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Files in the working directory other than the contact file and its lock file (left-over
// temporary files).
inline int strayFiles() {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (entry.path().filename() != "Phone book.txt" &&
            entry.path().filename() != "Phone book.txt.lock")
            ++n;
    return n;
}
