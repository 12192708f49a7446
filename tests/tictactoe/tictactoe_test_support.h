// Runs the game's code in-process: headless kit, captured console and a fresh working
// directory for "b.txt".
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "kit/testing.h"
#include "tests/support/console_capture.h"
#include "tests/support/scratch_dir.h"

class TicTacToeTest : public ::testing::Test {
protected:
    void SetUp() override { kit::testing::use_headless(); }

    static void writeRecord(const std::string& bytes) {
        std::ofstream("b.txt", std::ios::binary) << bytes;
    }

    static std::string readRecord() {
        std::ifstream file("b.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    ConsoleCapture console;
    ScratchDir directory;
};

// Counts the occurrences of part in text.
inline int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}
