// Saves on either system: what lies behind the name, and what a killed save left beside it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "contacts/contact_file.h"
#include "contacts/contact_text.h"
#include "tests/contacts/book_file.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/text_file.h"

namespace {

const std::string book = ".\n`Ann/Home(1)\n}";

TEST(StoreSave, AFolderIsNeitherReadNorReplaced) {
    ScratchDir dir;
    std::filesystem::create_directory("Phone book.txt");
    char text[textSize];
    int length = -1;
    EXPECT_NE(readBook(text, length), ReadStatus::read);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(saveBook(book.data(), static_cast<int>(book.size())).status,
              SaveStatus::notRegularFile);
    EXPECT_TRUE(std::filesystem::is_directory("Phone book.txt"));
    EXPECT_EQ(strayFiles(), 0);
}

// A save killed before its rename leaves its new file; the next save clears it.
TEST(StoreSave, TheNextSaveClearsWhatAKilledOneLeft) {
    ScratchDir dir;
    writeBookFile(textFileBytes(".\n}"));
    std::ofstream("Phone book.txt.tmp", std::ios::binary) << ".\n`half";
    EXPECT_EQ(saveBook(book.data(), static_cast<int>(book.size())).status, SaveStatus::saved);
    EXPECT_EQ(bookFileBytes(), textFileBytes(book));
    EXPECT_EQ(strayFiles(), 0);
}

// Another program that has the file open for a moment (a second phone book reading it, a virus
// scanner, a sync client) delays a save; it does not fail it. Windows refuses to replace a
// file while it is open.
TEST(StoreSave, AReaderThatHasTheFileOpenDelaysTheSave) {
    ScratchDir dir;
    writeBookFile(textFileBytes(".\n}"));
    auto reader = std::make_unique<std::ifstream>("Phone book.txt", std::ios::binary);
    ASSERT_TRUE(*reader);
    auto save = std::async(std::launch::async,
                           [] { return saveBook(book.data(), static_cast<int>(book.size())); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    reader.reset();
    EXPECT_EQ(save.get().status, SaveStatus::saved);
    EXPECT_EQ(bookFileBytes(), textFileBytes(book));
    EXPECT_EQ(strayFiles(), 0);
}

// Paths longer than MAX_PATH (260): the save of a file that is there asks for its full path.
TEST(StoreSave, SavesInAFolderWhosePathIsLongerThanMaxPath) {
    ScratchDir dir;
    std::filesystem::path deep = dir.path();
    while (deep.native().size() <= 300) deep /= std::string(60, 'd');
    std::filesystem::create_directories(deep);
    std::filesystem::current_path(deep);
    for (const std::string& text : {book, std::string(".\n`Ann/Home(1)\n`Bob/Work(2)\n}")}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(saveBook(text.data(), static_cast<int>(text.size())).status, SaveStatus::saved);
        EXPECT_EQ(bookFileBytes(), textFileBytes(text));
        EXPECT_EQ(strayFiles(), 0);
    }
}

}  // namespace
