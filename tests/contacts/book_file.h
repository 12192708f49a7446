// The contact file, "Phone book.txt", in the test's working directory.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "contacts/contact_text.h"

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

// A book filled as the phone book fills it: contacts added one after the other until it refuses
// the next. count is the number of contacts, lastName the name of the last one (type "Home").
inline std::string fullBook(int& count, std::string& lastName) {
    std::string book = ".\n}";
    char text[textSize];
    for (count = 0;; ++count) {
        const std::string name = "Contact " + std::to_string(count);
        const int length = textWithRecord(book.data(), static_cast<int>(book.size()), name.c_str(),
                                          "Home", "0123456789", text);
        if (length < 0) return book;
        book.assign(text, length);
        lastName = name;
    }
}
