// Phone books that change one contact file at the same time: each change is one locked step on
// the file as it is then, so none is lost. Threads stand for the phone books: each lock is taken
// through a handle of its own, as another process takes it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "contacts/book_lock.h"
#include "contacts/contact_file.h"
#include "contacts/contact_text.h"
#include "phonebook/contact_changes.h"
#include "tests/contacts/book_file.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/text_file.h"

namespace {

using Clock = std::chrono::steady_clock;

int recordsInFile() {
    char text[textSize];
    int length = 0;
    readBook(text, length);
    return countRecords(text, length);
}

TEST(StoreLock, ConcurrentAddsKeepEveryContact) {
    ScratchDir dir;
    writeBookFile(".\n}");
    constexpr int perBook = 150;
    std::atomic<int> done{0};
    const auto addMany = [&done](char book) {
        for (int i = 0; i < perBook; ++i) {
            const std::string name = std::string(1, book) + std::to_string(i);
            if (addContact(name.c_str(), "Home", "1") == ChangeOutcome::done) ++done;
        }
    };
    std::thread first(addMany, 'A');
    std::thread second(addMany, 'B');
    first.join();
    second.join();
    EXPECT_EQ(done, 2 * perBook);
    EXPECT_EQ(recordsInFile(), 2 * perBook);
    EXPECT_EQ(strayFiles(), 0);
}

TEST(StoreLock, DeletesAndAddsTogetherLoseNothing) {
    ScratchDir dir;
    std::string book = ".\n";
    constexpr int contacts = 100;
    for (int i = 0; i < contacts; ++i) book += "`D" + std::to_string(i) + "/Work(1)\n";
    writeBookFile(book + "}");
    std::thread deleter([] {
        for (int i = 0; i < contacts; ++i)
            EXPECT_EQ(deleteContact(("D" + std::to_string(i)).c_str(), "Work"),
                      ChangeOutcome::done);
    });
    std::thread adder([] {
        for (int i = 0; i < contacts; ++i)
            EXPECT_EQ(addContact(("A" + std::to_string(i)).c_str(), "Home", "2"),
                      ChangeOutcome::done);
    });
    deleter.join();
    adder.join();
    const std::string after = bookFileBytes();
    EXPECT_EQ(recordsInFile(), contacts);
    EXPECT_EQ(after.find("`D"), std::string::npos);
    for (int i = 0; i < contacts; ++i)
        EXPECT_NE(after.find("`A" + std::to_string(i) + "/Home(2)"), std::string::npos) << i;
}

// A change waits for one in progress and then works on what that one saved.
TEST(StoreLock, AChangeWaitsForTheOneInProgress) {
    ScratchDir dir;
    writeBookFile(".\n`Ann/Home(1)\n}");
    std::atomic<bool> locked{false};
    std::thread other([&locked] {
        const BookLock lock;
        locked = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        writeBookFile(".\n`Ann/Home(1)\n`Bob/Work(2)\n}");  // what the other phone book saved
    });
    while (!locked) std::this_thread::yield();
    const auto start = Clock::now();
    EXPECT_EQ(addContact("Carol", "Home", "3"), ChangeOutcome::done);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(250));
    other.join();
    EXPECT_EQ(bookFileBytes(), textFileBytes(".\n`Ann/Home(1)\n`Bob/Work(2)\n`Carol/Home(3)\n}"));
}

// A phone book that keeps the file past the wait (a stopped process, say) makes the change fail
// rather than hang: the file stays as it was.
TEST(StoreLock, AFileKeptBusyChangesNothing) {
    ScratchDir dir;
    writeBookFile(".\n`Ann/Home(1)\n}");
    const BookLock other;
    ASSERT_FALSE(other.busy());
    EXPECT_EQ(addContact("Carol", "Home", "3"), ChangeOutcome::failed);
    EXPECT_EQ(bookFileBytes(), ".\n`Ann/Home(1)\n}");
}

}  // namespace
