// "b.txt" shared by games that end at the same moment: each entry goes to the end in one append,
// whole. Threads stand for the games: each opens the file through a handle of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "file_handling_io.h"
#include "tests/tictactoe/tictactoe_test_support.h"

namespace {

using namespace std::string_literals;

class TicTacToeRecordAppendTest : public TicTacToeTest {};

TEST_F(TicTacToeRecordAppendTest, EntriesAppendedTogetherStayWhole) {
    writeRecord("\0\0"s);
    constexpr int runs = 300;
    const auto game = [](char mark) {
        const std::string entry(40, mark);  // the size of an entry with long names
        for (int run = 0; run < runs; ++run) {
            const int record = openRecord();
            EXPECT_NE(record, -1);
            EXPECT_TRUE(appendEntry(record, entry.data(), entry.size()));
            closeRecord(record);
        }
    };
    std::thread first(game, 'a');
    std::thread second(game, 'b');
    first.join();
    second.join();
    const std::string record = readRecord();
    ASSERT_EQ(record.size(), 2 + 2 * runs * 40u);
    for (std::size_t at = 2; at < record.size(); at += 40)
        ASSERT_EQ(record.substr(at, 40), std::string(40, record[at]))
            << "entry split at byte " << at;
}

TEST_F(TicTacToeRecordAppendTest, AFolderIsNoRecord) {
    std::filesystem::create_directory("b.txt");
    EXPECT_EQ(openRecord(), -1);
}

}  // namespace
