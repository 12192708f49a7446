// The store's work on a full contact file, without its dialogues: counting, the search's walk
// (which reads the file once per record), finding and cutting out a record, adding one, saving,
// and the lock every change takes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "contacts/book_lock.h"
#include "contacts/contact_file.h"
#include "contacts/contact_match.h"
#include "contacts/contact_text.h"
#include "contacts/record_cursor.h"

namespace {

// A full book: records of the longest fields (38 bytes each with a "\n") up to the 14000-byte
// limit.
std::string fullBook() {
    std::string text = ".\n";
    char record[64];
    for (int i = 0; text.size() + 39 + 1 <= static_cast<std::size_t>(textSize); ++i) {
        std::snprintf(record, sizeof record, "`Contact %08d/Mobile(%011d)\n", i, i);
        text += record;
    }
    return text + "}";
}

// The benchmarks run in a scratch directory that holds the full book.
class BookDirectory {
public:
    BookDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
        std::filesystem::current_path(path_);
        reset();
    }
    ~BookDirectory() { std::filesystem::remove_all(path_); }
    BookDirectory(const BookDirectory&) = delete;
    BookDirectory& operator=(const BookDirectory&) = delete;

    void reset() { std::ofstream(bookFileName, std::ios::binary | std::ios::trunc) << book; }

    const std::string book = fullBook();

private:
    std::filesystem::path path_;
};

BookDirectory& directory() {
    static BookDirectory d;
    return d;
}

// The count as the store takes it: one read of the file, its records counted.
int countBook() {
    static char text[textSize];
    int length = 0;
    readBook(text, length);
    return countRecords(text, length);
}

void BM_Count(benchmark::State& state) {
    directory();
    for (auto _ : state) benchmark::DoNotOptimize(countBook());
    state.counters["records"] = countBook();
}
BENCHMARK(BM_Count)->Unit(benchmark::kMillisecond);

// Every record compared and none matching: the longest walk, one file read per record.
void BM_Search(benchmark::State& state) {
    directory();
    for (auto _ : state) {
        structure cursor;
        setToZero(&cursor);
        bool found = false;
        const int count = countBook();
        char text[textSize], name[fieldSize], type[fieldSize], number[fieldSize];
        for (int i = 0; i < count; ++i) {
            int length = 0;
            readBook(text, length);
            found = compareRecord(text, length, &cursor, "NOBODY", "HOME", name, type, number) ||
                    found;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond);

// The last record is the one to delete: the longest walk, then the new text.
void BM_DeleteOne(benchmark::State& state) {
    directory();
    char text[textSize];
    char rest[textSize];
    for (auto _ : state) {
        const int count = countBook();
        int length = 0;
        readBook(text, length);
        int start = 0, end = 0;
        char keyName[fieldSize];
        std::snprintf(keyName, sizeof keyName, "Contact %08d", count - 1);
        if (!findRecord(text, length, count, keyName, "MOBILE", start, end))
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(textWithoutRecord(text, length, start, end, rest));
    }
}
BENCHMARK(BM_DeleteOne)->Unit(benchmark::kMillisecond);

void BM_Add(benchmark::State& state) {
    directory();
    char old[textSize];
    char text[textSize];
    for (auto _ : state) {
        int length = 0;
        readBook(old, length);
        benchmark::DoNotOptimize(textWithRecord(old, length, "Ann", "Home", "12", text));
    }
}
BENCHMARK(BM_Add)->Unit(benchmark::kMillisecond);

// The atomic save of a full text: write, sync, rename.
void BM_Save(benchmark::State& state) {
    BookDirectory& d = directory();
    for (auto _ : state) saveBook(d.book.data(), static_cast<int>(d.book.size()));
    d.reset();
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// What the lock adds to a change: taking and releasing it, with no other phone book waiting.
void BM_Lock(benchmark::State& state) {
    directory();
    for (auto _ : state) {
        const BookLock lock;
        benchmark::DoNotOptimize(lock.busy());
    }
}
BENCHMARK(BM_Lock)->Unit(benchmark::kMicrosecond);

// A save as the phone book makes it: under the lock.
void BM_LockedSave(benchmark::State& state) {
    BookDirectory& d = directory();
    for (auto _ : state) {
        const BookLock lock;
        saveBook(d.book.data(), static_cast<int>(d.book.size()));
    }
    d.reset();
}
BENCHMARK(BM_LockedSave)->Unit(benchmark::kMillisecond);

}  // namespace
