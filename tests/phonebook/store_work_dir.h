// The contact file in a test's scratch working directory.
#pragma once
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "tests/support/scratch_dir.h"

using StoreWorkDir = ScratchDir;

inline void writeBookFile(const std::string& bytes) {
    std::ofstream(std::string("Phone book.txt"), std::ios::binary | std::ios::trunc) << bytes;
}

// The contact file's bytes, or "<missing>".
inline std::string bookFileBytes() {
    std::ifstream file(std::string("Phone book.txt"), std::ios::binary);
    if (!file) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Files in the working directory other than the contact file (left-over temporary files).
inline int strayFiles() {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (entry.path().filename() != "Phone book.txt") ++n;
    return n;
}

// Runs work in a child process and returns its exit status (-1 when it did not exit). The
// child never returns into the test, not even by an exception.
inline int inChild(const std::function<int()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            _exit(work());
        } catch (...) {
            _exit(125);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Gives up root's right to ignore permissions (for the child of inChild): root becomes nobody.
inline bool dropRoot() { return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0); }
