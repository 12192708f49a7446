// Runs the game's code in-process: headless kit, scripted console, recorded console events
// and a fresh working directory for "b.txt".
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/testing.h"
#include "kit/testing.h"
#include "tests/support/scratch_dir.h"

class TicTacToeTest : public ::testing::Test {
protected:
    struct Event {
        std::string name;
        std::size_t at;  // length of the console output when it happened
    };

    void SetUp() override {
        kit::testing::use_headless();
        console::testing::skip_counting(true);
        console::testing::on_event([this](std::string_view name) { events.push_back({std::string(name), output.str().size()}); });
        console::testing::attach(input, output);
    }

    void TearDown() override {
        console::testing::on_event(nullptr);
        console::testing::skip_counting(false);
        console::testing::detach();
    }

    void script(const std::string& text) {
        input.str(text);
        input.clear();
        console::testing::attach(input, output);
    }

    std::string text() const { return output.str(); }

    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const Event& e : events) names.push_back(e.name);
        return names;
    }

    int count(std::string_view name) const {
        int n = 0;
        for (const Event& e : events) n += e.name == name;
        return n;
    }

    static void writeRecord(const std::string& bytes) {
        std::ofstream("b.txt", std::ios::binary) << bytes;
    }

    static std::string readRecord() {
        std::ifstream file("b.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::istringstream input;
    std::ostringstream output;
    std::vector<Event> events;
    ScratchDir directory;
};

// Counts the occurrences of part in text.
inline int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}
