// The game record "b.txt": the listing on the console and the bytes appended.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/tictactoe/tictactoe_test_support.h"
#include "tictactoe/file_handling.h"

namespace {

using namespace std::string_literals;

class TicTacToeFileTest : public TicTacToeTest {};

const std::string pausePrompt = "Press any key to continue . . . \n";
const std::string annBob = "Ann 20\n\0Bob 10\n\0"s;

// The listing as written: up to 500 characters of the file after its two leading bytes,
// zero characters after them.
std::string listing(const std::string& shown) {
    std::string text = shown;
    text.resize(500, '\0');
    return "Previously Played Games Record is\n" + text + "\n\n";
}

TEST_F(TicTacToeFileTest, ListsEarlierRunsAndAppendsThisOne) {
    const std::string earlier = "\0\0Ann 20\n\0Bob 10\n\0Cy 0\n\0Di 30\n\0"s;
    const std::string longFile = "\0\0"s + std::string(600, 'x');
    struct Case {
        const char* what;
        std::string before;
        std::string shown;
        std::string after;
    };
    const Case cases[] = {
        {"empty", "", "", "\0\0"s + annBob},
        {"one byte", "x", "", "x\0"s + annBob},
        {"two bytes", "ab", "", "ab" + annBob},
        {"earlier runs", earlier, earlier.substr(2), earlier + annBob},
        {"longer than 502 bytes", longFile, std::string(500, 'x'), longFile + annBob},
        {"made by hand", "Results\n", "sults\n", "Results\n" + annBob},
        {"made on Windows", "\0\0Cy 0\r\n\0"s, "Cy 0\n\0"s, "\0\0Cy 0\r\n\0"s + annBob},
    };
    for (const Case& c : cases) {
        writeRecord(c.before);
        console.clearText();
        file(10, 20, "Ann", "Bob");
        EXPECT_EQ(console.text(), "OPENED SUCESSFULLY\nRead SUCESSFULLY\n" + listing(c.shown) +
                                      "SUCESSFULLY WRITTEN \n")
            << c.what;
        EXPECT_EQ(readRecord(), c.after) << c.what;
    }
    EXPECT_TRUE(console.events().empty());
}

TEST_F(TicTacToeFileTest, MissingFileIsReportedAndNeverCreated) {
    console.script("");
    file(10, 20, "Ann", "Bob");
    EXPECT_EQ(console.text(), "ERROR OPENING\n" + pausePrompt + "ERROR reading\n" + listing("") +
                                  "ERROR Writing \n" + pausePrompt);
    EXPECT_EQ(console.eventNames(), (std::vector<std::string>{"PAUSE", "color 1a", "PAUSE"}));
    EXPECT_FALSE(std::filesystem::exists("b.txt"));
}

// Only a regular file behind the name is taken: a pipe is never waited on (the game would hang
// for ever), a device or a folder never read or written.
TEST_F(TicTacToeFileTest, NoPipeDeviceOrFolderIsUsed) {
    const std::string refused = "ERROR OPENING\n" + pausePrompt + "ERROR reading\n" + listing("") +
                                "ERROR Writing \n" + pausePrompt;
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"named pipe", [] { ASSERT_EQ(mkfifo("b.txt", 0600), 0); }},
        {"link to a pipe",
         [] {
             ASSERT_EQ(mkfifo("pipe", 0600), 0);
             std::filesystem::create_symlink("pipe", "b.txt");
         }},
        {"link to /dev/zero", [] { std::filesystem::create_symlink("/dev/zero", "b.txt"); }},
        {"link to /dev/full", [] { std::filesystem::create_symlink("/dev/full", "b.txt"); }},
        {"folder", [] { std::filesystem::create_directory("b.txt"); }},
        {"link to a folder",
         [] {
             std::filesystem::create_directory("d");
             std::filesystem::create_symlink("d", "b.txt");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : std::filesystem::directory_iterator("."))
            std::filesystem::remove_all(entry.path());
        c.make();
        const auto kind = std::filesystem::status("b.txt").type();
        console.clearText();
        console.script("\n\n");
        alarm(10);  // a hang ends the test program rather than blocking it for ever
        file(10, 20, "Ann", "Bob");
        alarm(0);
        EXPECT_EQ(console.text(), refused);
        EXPECT_EQ(std::filesystem::status("b.txt").type(), kind);
        EXPECT_FALSE(std::filesystem::exists("d") && !std::filesystem::is_empty("d"));
    }
}

// A file-size limit lets the entry in only in part, or not at all: the file keeps its old bytes,
// the failure shows and the game goes on to its farewell (no SIGXFSZ ends it).
TEST_F(TicTacToeFileTest, WritePastAFileSizeLimitStoresNothing) {
    constexpr rlim_t limit = 1000;
    struct Case {
        const char* what;
        std::size_t room;  // bytes left below the limit
    };
    const Case cases[] = {{"short write", 5}, {"no room at all", 0}};
    for (const Case& c : cases) {
        const std::string before = "\0\0"s + std::string(limit - 2 - c.room, 'x');
        writeRecord(before);
        console.script("\n");
        console.clearText();
        const int status = inChild([this] {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit fileSize{limit, limit};
            if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return 2;
            file(10, 20, "Ann", "Bob");
            return console.text().ends_with(listing(std::string(500, 'x')) + "ERROR Writing \n" +
                                            pausePrompt)
                       ? 0
                       : 1;
        });
        EXPECT_EQ(status, 0) << c.what;
        EXPECT_EQ(readRecord(), before) << c.what;
    }
}

TEST_F(TicTacToeFileTest, NamesAreStoredAsTypedWithTheirPoints) {
    writeRecord("");
    file(0, 10, "Mary Ann", "1234567890123456789");
    EXPECT_EQ(readRecord(), "\0\0Mary Ann 10\n\0001234567890123456789 0\n\0"s);
}

}  // namespace
