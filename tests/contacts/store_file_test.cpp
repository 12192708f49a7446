// Reading and saving "Phone book.txt": one bounded read, and saves that replace the file whole
// or leave it byte for byte, whatever goes wrong and whenever the process dies.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "contacts/book_lock.h"
#include "contacts/contact_file.h"
#include "contacts/contact_text.h"
#include "tests/contacts/book_file.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch_dir.h"

namespace {

const std::string oldBook = ".\n`Dentist/Work(123)\n`Taxi Stand-2/Home(987)\n}";
const std::string newBook = ".\n`Dentist/Work(123)\n`Taxi Stand-2/Home(987)\n`Ann/Home(12)\n}";

mode_t modeOf(const char* path) {
    struct stat st {};
    stat(path, &st);
    return st.st_mode & 07777;
}

ino_t inodeOf(const char* path) {
    struct stat st {};
    stat(path, &st);
    return st.st_ino;
}

// The names in a directory, sorted: a left-over temporary file shows among them.
std::vector<std::string> entries(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string readText(ReadStatus& status) {
    char text[textSize];
    std::memset(text, 'x', sizeof text);
    int length = -1;
    status = readBook(text, length);
    for (int i = length; i < textSize; ++i)
        if (text[i] != 0) return "<not zeroed behind the text>";
    return std::string(text, length);
}

std::string repeated(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

struct ReadCase {
    const char* what;
    std::string file;  // "<missing>" for no file
    ReadStatus status;
    std::string text;
};

TEST(StoreFile, ReadTakesTheWholeFileWithWindowsLineEndsJoined) {
    const std::string full(textSize, 'a');
    const std::vector<ReadCase> cases = {
        {"missing", "<missing>", ReadStatus::missing, ""},
        {"empty", "", ReadStatus::read, ""},
        {"example", oldBook, ReadStatus::read, oldBook},
        {"CR LF", ".\r\n`A/B(1)\r\n`C/D(2)\r\n}", ReadStatus::read, ".\n`A/B(1)\n`C/D(2)\n}"},
        {"lone CR", "a\rb\r\r\n\r", ReadStatus::read, "a\rb\r\n\r"},
        {"exactly full", full, ReadStatus::read, full},
        {"one byte too big", full + "}", ReadStatus::tooBig, full},
        // The limit counts each line end as one character, whatever bytes it takes.
        {"CR LF beyond textSize bytes", repeated(".\r\n", 4667), ReadStatus::read,
         repeated(".\n", 4667)},
        {"CR LF only, full", repeated("\r\n", textSize), ReadStatus::read,
         std::string(textSize, '\n')},
        {"CR LF only, too big", repeated("\r\n", textSize) + "}", ReadStatus::tooBig,
         std::string(textSize, '\n')},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        if (c.file != "<missing>") writeBookFile(c.file);
        ReadStatus status{};
        EXPECT_EQ(readText(status), c.text);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(bookFileBytes(), c.file);  // reading changes nothing
    }
}

TEST(StoreFile, UnreadableFilesGiveAnEmptyText) {
    ScratchDir dir;
    std::filesystem::create_directory("Phone book.txt");
    ReadStatus status{};
    EXPECT_EQ(readText(status), "");
    EXPECT_EQ(status, ReadStatus::readFailed);
    std::filesystem::remove("Phone book.txt");

    writeBookFile(oldBook);
    chmod("Phone book.txt", 0);
    chmod(".", 0755);
    EXPECT_EQ(inChild([] {
                  if (!dropRoot()) return 2;
                  ReadStatus childStatus{};
                  return readText(childStatus) == "" && childStatus == ReadStatus::openFailed ? 0
                                                                                              : 1;
              }),
              0);
}

TEST(StoreFile, SaveWritesExactlyTheTextAndKeepsThePermissionBits) {
    ScratchDir dir;
    const mode_t mask = umask(022);
    EXPECT_EQ(saveBook(newBook.data(), static_cast<int>(newBook.size())).status, SaveStatus::saved);
    EXPECT_EQ(bookFileBytes(), newBook);
    EXPECT_EQ(modeOf("Phone book.txt"), 0644u);

    chmod("Phone book.txt", 0604);
    EXPECT_EQ(saveBook(".\n}", 3).status, SaveStatus::saved);
    EXPECT_EQ(bookFileBytes(), ".\n}");
    EXPECT_EQ(modeOf("Phone book.txt"), 0604u);
    EXPECT_EQ(strayFiles(), 0);
    umask(mask);

    EXPECT_EQ(saveBook(newBook.data(), textSize + 1).status, SaveStatus::failed);
    EXPECT_EQ(saveBook(newBook.data(), -1).status, SaveStatus::failed);
    EXPECT_EQ(bookFileBytes(), ".\n}");
}

// Where the file cannot be opened for writing at all, the save says so and touches nothing.
TEST(StoreFile, UnwritableFileCannotBeSaved) {
    struct Case {
        const char* what;
        mode_t dirMode;
        mode_t fileMode;  // 0: no file
    };
    for (const Case& c :
         {Case{"read-only file", 0777, 0444}, Case{"read-only directory, no file", 0555, 0}}) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        if (c.fileMode != 0) {
            writeBookFile(oldBook);
            chmod("Phone book.txt", c.fileMode);
        }
        chmod(".", c.dirMode);
        EXPECT_EQ(inChild([] {
                      if (!dropRoot()) return 2;
                      return saveBook(newBook.data(), static_cast<int>(newBook.size())).status ==
                                     SaveStatus::cannotCreate
                                 ? 0
                                 : 1;
                  }),
                  0);
        EXPECT_EQ(bookFileBytes(), c.fileMode != 0 ? oldBook : "<missing>");
        EXPECT_EQ(strayFiles(), 0);
    }
}

// A pipe, a device or a folder behind the name (directly or through a link) is never read,
// waited on or replaced by a plain file: reading it gives an empty text, saving it fails.
TEST(StoreFile, OnlyARegularFileIsReadOrSaved) {
    struct Case {
        const char* what;
        std::function<bool()> make;  // false: cannot be made here
    };
    const Case cases[] = {
        {"named pipe", [] { return mkfifo("Phone book.txt", 0600) == 0; }},
        {"link to a named pipe",
         [] { return mkfifo("pipe", 0600) == 0 && symlink("pipe", "Phone book.txt") == 0; }},
        // A device of our own (the null device's numbers), never the system's.
        {"link to a character device",
         [] {
             return mknod("device", S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                    symlink("device", "Phone book.txt") == 0;
         }},
        {"folder", [] { return mkdir("Phone book.txt", 0700) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        if (!c.make()) {
            std::cout << c.what << " cannot be made here: " << std::strerror(errno) << "\n";
            continue;
        }
        struct stat before {};
        stat("Phone book.txt", &before);
        const std::vector<std::string> names = entries(".");
        alarm(10);  // a read or save that waits on the pipe ends the test program
        ReadStatus status{};
        EXPECT_EQ(readText(status), "");
        EXPECT_EQ(status, ReadStatus::readFailed);
        EXPECT_EQ(saveBook(newBook.data(), static_cast<int>(newBook.size())).status,
                  SaveStatus::notRegularFile);
        alarm(0);
        struct stat after {};
        stat("Phone book.txt", &after);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_rdev, before.st_rdev);
        EXPECT_EQ(entries("."), names);
    }
}

// A save by root of a book that belongs to a user leaves it the user's, so that their next
// save still works.
TEST(StoreFile, SaveKeepsTheOwnerAndGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
    ScratchDir dir;
    chmod(".", 0777);
    writeBookFile(oldBook);
    ASSERT_EQ(chown("Phone book.txt", 65534, 65534), 0);
    EXPECT_EQ(saveBook(newBook.data(), static_cast<int>(newBook.size())).status, SaveStatus::saved);
    struct stat st {};
    stat("Phone book.txt", &st);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(inChild([] {
                  if (!dropRoot()) return 2;
                  return saveBook(oldBook.data(), static_cast<int>(oldBook.size())).status ==
                                 SaveStatus::saved
                             ? 0
                             : 1;
              }),
              0);
    EXPECT_EQ(bookFileBytes(), oldBook);
}

// The lock dies with its holder: a phone book killed during its change never blocks another.
TEST(StoreFile, ALockHeldByAKilledProcessDoesNotBlock) {
    ScratchDir dir;
    writeBookFile(oldBook);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const BookLock lock;
        (void)!write(ready[1], "l", 1);
        for (;;) pause();
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    const auto start = std::chrono::steady_clock::now();
    const BookLock lock;
    EXPECT_FALSE(lock.busy());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(lockWaitMs / 2));
}

// A linked contact file (in a synced folder, say) is saved where its chain of links ends: the
// links stay, the target keeps its permission bits, no temporary file is left anywhere.
TEST(StoreFile, SaveGoesThroughSymbolicLinks) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;  // link, its target, in order made
        bool targetExists;
    };
    ScratchDir dir;
    const std::string target = (dir.path() / "synced" / "book.txt").string();
    const std::vector<Case> cases = {
        {"relative", {{"Phone book.txt", "synced/book.txt"}}, true},
        {"absolute", {{"Phone book.txt", target}}, true},
        {"chain, relative to each link",
         {{"hops/hop", "../synced/book.txt"}, {"Phone book.txt", "hops/hop"}},
         true},
        {"dangling", {{"Phone book.txt", "synced/book.txt"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* made : {"Phone book.txt", "hops", "synced"})
            std::filesystem::remove_all(made);
        std::filesystem::create_directory("synced");
        std::filesystem::create_directory("hops");
        if (c.targetExists) {
            std::ofstream(target) << oldBook;
            chmod(target.c_str(), 0640);
        }
        for (const auto& [link, to] : c.links) std::filesystem::create_symlink(to, link);

        EXPECT_EQ(saveBook(newBook.data(), static_cast<int>(newBook.size())).status,
                  SaveStatus::saved);
        EXPECT_EQ(fileBytes(target), newBook);
        for (const auto& [link, to] : c.links) {
            ASSERT_TRUE(std::filesystem::is_symlink(link)) << link;
            EXPECT_EQ(std::filesystem::read_symlink(link), to);
        }
        if (c.targetExists) {
            EXPECT_EQ(modeOf(target.c_str()), 0640u);
        }
        EXPECT_EQ(entries("synced"), std::vector<std::string>{"book.txt"});
        EXPECT_EQ(entries("."), (std::vector<std::string>{"Phone book.txt", "hops", "synced"}));
    }

    // A loop of links cannot be opened at all.
    std::filesystem::remove("Phone book.txt");
    std::filesystem::create_symlink("loop", "Phone book.txt");
    std::filesystem::create_symlink("Phone book.txt", "loop");
    const SaveResult looped = saveBook(newBook.data(), static_cast<int>(newBook.size()));
    EXPECT_EQ(looped.status, SaveStatus::cannotCreate);
    EXPECT_EQ(looped.error, ELOOP);
    EXPECT_TRUE(std::filesystem::is_symlink("Phone book.txt"));
}

// In a read-only folder (a shared one, say) a writable contact file is rewritten in place.
TEST(StoreFile, ReadOnlyDirectoryRewritesAWritableFileInPlace) {
    struct Case {
        const char* what;
        std::string text;
        bool linked;  // "Phone book.txt" links to the file in a read-only folder
    };
    for (const Case& c : {Case{"longer", newBook, false}, Case{"shorter", ".\n}", false},
                          Case{"through a link", newBook, true}}) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        const char* file = c.linked ? "shared/book.txt" : "Phone book.txt";
        const char* folder = c.linked ? "shared" : ".";
        chmod(".", 0755);
        std::filesystem::create_directory("shared");
        if (c.linked) std::filesystem::create_symlink(file, "Phone book.txt");
        std::ofstream(file) << oldBook;
        chmod(file, 0606);
        const ino_t inode = inodeOf(file);
        chmod(folder, 0555);
        EXPECT_EQ(inChild([&c] {
                      if (!dropRoot()) return 2;
                      const SaveResult saved =
                          saveBook(c.text.data(), static_cast<int>(c.text.size()));
                      return saved.status == SaveStatus::saved ? 0 : 1;
                  }),
                  0);
        chmod(folder, 0755);
        EXPECT_EQ(fileBytes(file), c.text);
        EXPECT_EQ(inodeOf(file), inode);
        EXPECT_EQ(modeOf(file), 0606u);
        EXPECT_EQ(entries("shared").size(), c.linked ? 1u : 0u);
        EXPECT_EQ(entries(".").size(), 2u);
    }
}

// A rewrite in place that fails part way, with the write running past the old end or stopping
// inside it, puts the old text back. The child does not ignore SIGXFSZ.
TEST(StoreFile, FailedRewriteInPlacePutsTheOldTextBack) {
    for (const std::string& before : {oldBook, oldBook + std::string(3000, '\n')}) {
        SCOPED_TRACE(before.size());
        ScratchDir dir;
        writeBookFile(before);
        chmod("Phone book.txt", 0666);
        chmod(".", 0555);
        const int result = inChild([] {
            if (!dropRoot()) return 2;
            const rlimit limit{1000, 1000};
            setrlimit(RLIMIT_FSIZE, &limit);
            const std::string text(5000, '.');
            const SaveResult saved = saveBook(text.data(), static_cast<int>(text.size()));
            return saved.status == SaveStatus::failed && saved.error == EFBIG ? 0 : 1;
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(bookFileBytes(), before);
        EXPECT_EQ(strayFiles(), 0);
    }
}

// The child does not ignore SIGXFSZ: the save itself must survive the signal.
TEST(StoreFile, SavePastAFileSizeLimitKeepsTheOldFile) {
    ScratchDir dir;
    const std::string big = oldBook + std::string(3000, '\n');
    writeBookFile(big);
    const int result = inChild([] {
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string text(5000, '.');
        const SaveResult saved = saveBook(text.data(), static_cast<int>(text.size()));
        return saved.status == SaveStatus::failed && saved.error == EFBIG ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(bookFileBytes(), big);
    EXPECT_EQ(strayFiles(), 0);
}

// A full disk: a small file system of its own, in a mount namespace of the child; the save
// goes beside the file, or in place when the folder is read-only.
TEST(StoreFile, SaveOnAFullDiskKeepsTheOldFile) {
    for (const bool readOnlyFolder : {false, true}) {
        SCOPED_TRACE(readOnlyFolder ? "in place" : "beside");
        ScratchDir dir;
        const std::string here = dir.path().string();
        const int result = inChild([&here, readOnlyFolder] {
            if (unshare(CLONE_NEWNS) != 0 ||
                mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount("tmpfs", here.c_str(), "tmpfs", 0, "size=16k") != 0 ||
                chdir(here.c_str()) != 0)
                return 77;
            writeBookFile(oldBook);
            std::ofstream filler("filler", std::ios::binary);
            const std::string block(1024, 'f');
            for (int i = 0; i < 64 && filler; ++i)
                filler.write(block.data(), block.size()) << std::flush;
            filler.close();
            if (readOnlyFolder &&
                (chmod("Phone book.txt", 0666) != 0 || chmod(".", 0555) != 0 || !dropRoot()))
                return 2;
            const std::string text(6000, '.');
            const SaveResult saved = saveBook(text.data(), static_cast<int>(text.size()));
            if (saved.status != SaveStatus::failed || saved.error != ENOSPC) return 1;
            return bookFileBytes() == oldBook && strayFiles() == 1 ? 0 : 3;
        });
        if (result == 77) GTEST_SKIP() << "no private mount namespace here";
        EXPECT_EQ(result, 0);
    }
}

// Killed at any moment, a save leaves either the old or the new complete file.
TEST(StoreFile, SaveKilledAtRandomMomentsLeavesAWholeFile) {
    ScratchDir dir;
    const std::string first = std::string(textSize - 1, '.') + "}";
    const std::string second = ".\n`Ann/Home(12)\n}";
    writeBookFile(oldBook);
    chmod("Phone book.txt", 0640);
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> pause(0, 8000);
    int sawFirst = 0, sawSecond = 0;
    for (int round = 0; round < 60; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            for (;;) {
                saveBook(first.data(), static_cast<int>(first.size()));
                saveBook(second.data(), static_cast<int>(second.size()));
            }
        }
        usleep(pause(random));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const std::string bytes = bookFileBytes();
        ASSERT_TRUE(bytes == oldBook || bytes == first || bytes == second)
            << "round " << round << ", " << bytes.size() << " bytes";
        ASSERT_EQ(modeOf("Phone book.txt"), 0640u);
        sawFirst += bytes == first;
        sawSecond += bytes == second;
    }
    EXPECT_GT(sawFirst + sawSecond, 0);  // the kills did land during saves
    // What the killed saves left, the next save clears.
    EXPECT_LE(strayFiles(), 1);
    EXPECT_EQ(saveBook(second.data(), static_cast<int>(second.size())).status, SaveStatus::saved);
    EXPECT_EQ(strayFiles(), 0);
}

}  // namespace
