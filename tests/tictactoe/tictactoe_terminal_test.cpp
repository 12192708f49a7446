// The game on a real terminal, run by a child process on a pseudo-terminal: a terminal that
// goes away while the game waits for input is no answer, and ends the game as its hang-up
// does; an end of input typed at "play again?" ends the series.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "console/testing.h"
#include "internal.h"
#include "kit/testing.h"
#include "tests/tictactoe/tictactoe_test_support.h"
#include "tictactoe/play_tic_tac_toe.h"

namespace {

using namespace std::string_literals;

const std::string earlierRuns = "\0\0Old 10\n\0Older 0\n\0"s;
const std::string pausePrompt = "Press any key to continue . . . ";
const std::string question = "Would you like to play again? (y or n)";

// The child's main thread waits in a read of standard input, so what is typed now is not
// flushed by a sync still to come.
bool readingInput(pid_t pid) {
    std::ifstream syscall("/proc/" + std::to_string(pid) + "/syscall");
    std::string number;
    std::string descriptor;
    syscall >> number >> descriptor;
    return number == std::to_string(SYS_read) && descriptor == "0x0";
}

bool waitUntilReading(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!readingInput(pid)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

struct Step {
    std::string shown;  // the step comes once this shows, after the previous step's
    std::string keys;
    bool once_reading;  // the keys wait for the game to read
};

class TicTacToeTerminalTest : public TicTacToeTest {
protected:
    // Plays Ann's win on a terminal, typing each step's keys once its text shows; at the step
    // whose text is stopAt, act acts on the terminal's master side instead, and the pauses
    // after it get a key. Returns the game's wait status.
    int play(bool hangUpBlocked, const std::string& stopAt,
             const std::function<void(int& master)>& act) {
        std::fflush(nullptr);
        int master = -1;
        const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
        if (pid == 0) {
            console::testing::detach();
            console::testing::skip_counting(true);
            kit::testing::use_headless();
            kit::testing::press_key('k');  // closes the "Look" window
            if (hangUpBlocked) {
                sigset_t hangUp;
                sigemptyset(&hangUp);
                sigaddset(&hangUp, SIGHUP);
                sigprocmask(SIG_BLOCK, &hangUp, nullptr);
            }
            std::exit(playTicTacToe());
        }
        const std::vector<Step> steps = {
            {pausePrompt, "k", false},
            {"Enter The Name Of Player 1", "Ann\n", true},
            {"Enter The Name Of Player 2", "Bob\n", true},
            {"It is  Ann's turn.", "1 4 2 5 3\n", false},
            {question, "", true},
        };
        std::string seen;
        std::size_t searchFrom = 0;
        std::size_t next = 0;
        bool acted = false;
        while (master >= 0) {
            pollfd ready{master, POLLIN, 0};
            if (poll(&ready, 1, 10'000) <= 0) {
                ADD_FAILURE() << "the game hangs; output so far: " << seen;
                kill(pid, SIGKILL);
                break;
            }
            char chunk[4096];
            const ssize_t got = read(master, chunk, sizeof chunk);
            if (got <= 0) break;  // the game has gone
            seen.append(chunk, static_cast<std::size_t>(got));
            if (seen.ends_with(console::detail::colour_query)) type(master, "\x1b[?1;2c");
            const std::string& shown = acted || next == steps.size() ? pausePrompt
                                                                     : steps[next].shown;
            const std::size_t at = seen.find(shown, searchFrom);
            if (at == std::string::npos) continue;
            searchFrom = at + shown.size();
            if (acted) {
                type(master, "k");
                continue;
            }
            const Step& step = steps[next++];
            if (step.once_reading && !waitUntilReading(pid))
                ADD_FAILURE() << "no read after " << step.shown;
            if (step.shown == stopAt) {
                acted = true;
                act(master);
            } else {
                type(master, step.keys);
            }
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (master >= 0) close(master);
        output_ = seen;
        return status;
    }

    static void type(int master, const std::string& keys) {
        if (write(master, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
            ADD_FAILURE() << "typing";
    }
    static void hangUp(int& master) {
        close(master);
        master = -1;
    }

    std::string output_;
};

TEST_F(TicTacToeTerminalTest, ATerminalGoneAtThePlayAgainQuestionEndsAsAHangUpAndRecordsNothing) {
    // With the hang-up signal blocked the failed read alone decides, as when the signal reaches
    // another thread of the program; open, the signal and the failed read race.
    for (int run = 0; run < 16; ++run) {
        writeRecord(earlierRuns);
        const bool hangUpBlocked = run % 2 == 0;
        const int status = play(hangUpBlocked, question, hangUp);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP)
            << "run " << run << ", status " << status << ", hang-up blocked " << hangUpBlocked;
        EXPECT_EQ(readRecord(), earlierRuns) << "run " << run;
    }
}

TEST_F(TicTacToeTerminalTest, ATerminalGoneAtAPauseEndsAsAHangUp) {
    for (const bool hangUpBlocked : {true, false}) {
        const int status = play(hangUpBlocked, pausePrompt, hangUp);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP)
            << "status " << status << ", hang-up blocked " << hangUpBlocked;
    }
}

TEST_F(TicTacToeTerminalTest, EndOfInputTypedAtThePlayAgainQuestionEndsTheSeries) {
    writeRecord(earlierRuns);
    const int status = play(false, question, [](int& master) { type(master, "\x04"); });  // Ctrl+D
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(readRecord(), earlierRuns + "Ann 10\n\0Bob 0\n\0"s);
    EXPECT_NE(output_.find("Press Enter to Exit"), std::string::npos);
}

}  // namespace
