// A signal that interrupts the open of a slow contact file: the open is tried again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "phonebook/contact_file.h"
#include "phonebook/contact_text.h"
#include "tests/support/scratch_dir.h"

namespace {

extern "C" void note_alarm(int) {}

TEST(StoreFile, AnOpenInterruptedByASignalIsTriedAgain) {
    ScratchDir dir;
    ASSERT_EQ(mkfifo("Phone book.txt", 0600), 0);
    const std::string book = ".\n`Ann/Home(12)\n}";
    const pid_t reader = fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
        // Alarms without SA_RESTART make the blocked open fail with EINTR, again and again,
        // until the writer comes.
        struct sigaction action {};
        action.sa_handler = note_alarm;
        sigaction(SIGALRM, &action, nullptr);
        const itimerval every_10ms{{0, 10'000}, {0, 10'000}};
        setitimer(ITIMER_REAL, &every_10ms, nullptr);
        char text[textSize];
        int length = 0;
        const ReadStatus status = readBook(text, length);
        const itimerval off{};
        setitimer(ITIMER_REAL, &off, nullptr);
        const bool whole = status == ReadStatus::read && std::string(text, length) == ".\n`Ann/Home(12)\n}";
        std::_Exit(whole ? 0 : 1);
    }
    usleep(200'000);  // many alarms while the reader waits for a writer
    const int fifo = open("Phone book.txt", O_WRONLY);
    ASSERT_GE(fifo, 0);
    ASSERT_EQ(write(fifo, book.data(), book.size()), static_cast<ssize_t>(book.size()));
    close(fifo);
    int status = 0;
    ASSERT_EQ(waitpid(reader, &status, 0), reader);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
