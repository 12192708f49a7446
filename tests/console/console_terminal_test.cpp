// The console layer on a real terminal: a child process runs it on a pseudo-terminal.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include "console/console.h"
#include "console/testing.h"
#include "internal.h"
#include "kit/testing.h"
#include "os/quick_exit.h"

namespace {

struct TerminalRun {
    std::string output;  // as the terminal received it ("\n" arrives as "\r\n")
    int status = 0;
};

const std::string colour_query = console::detail::colour_query;
// What terminals answer to it: xterm tells its default background, others only their attributes.
const std::string xterm_answer = "\x1b]11;rgb:ffff/ffff/ffff\x1b\\\x1b[?64;1;2;6;9;15;18;21;22c";
const std::string plain_answer = "\x1b[?1;2c";

// The size of the child's terminal.
constexpr unsigned short terminal_rows = 6;
constexpr unsigned short terminal_columns = 40;

// Runs child on a pseudo-terminal that answers the colour query as `answer`; type is called
// with the output so far and may answer.
TerminalRun run_on_terminal(const std::function<void()>& child,
                            const std::function<std::string(const std::string&)>& type = {},
                            const std::string& answer = plain_answer) {
    std::fflush(nullptr);
    int master = -1;
    winsize size{terminal_rows, terminal_columns, 0, 0};
    const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid == 0) {
        // A terminal with 24-bit colour, unless the child says otherwise before its first command.
        setenv("TERM", "xterm-256color", 1);
        setenv("COLORTERM", "truecolor", 1);
        console::testing::detach();
        kit::testing::use_headless();  // pacing shows on the virtual clock
        child();
        std::_Exit(3);
    }
    TerminalRun run;
    if (pid < 0) {
        ADD_FAILURE() << "forkpty failed";
        return run;
    }
    for (;;) {
        pollfd ready{master, POLLIN, 0};
        if (poll(&ready, 1, 10'000) <= 0) {
            ADD_FAILURE() << "terminal child hangs; output so far: " << run.output;
            kill(pid, SIGKILL);
            break;
        }
        char chunk[512];
        const ssize_t got = read(master, chunk, sizeof chunk);
        if (got <= 0) break;  // the child has gone
        run.output.append(chunk, static_cast<std::size_t>(got));
        if (run.output.ends_with(colour_query) && write(master, answer.data(), answer.size()) < 0)
            ADD_FAILURE();
        if (type) {
            const std::string keys = type(run.output);
            if (!keys.empty() && write(master, keys.data(), keys.size()) < 0) ADD_FAILURE();
        }
    }
    waitpid(pid, &run.status, 0);
    close(master);
    return run;
}

bool ends_with(const std::string& text, const std::string& end) { return text.ends_with(end); }

const std::string restore = console::detail::restore_sequence;
const std::string clear = console::detail::clear_sequence;

// Text, a colour, a clear, more text and another colour, then the end of the program.
[[noreturn]] void colour_then_clear() {
    console::out() << "text";
    console::run("color 1e");
    console::run("cls");
    console::out() << "last";
    console::run("color 2a");
    std::exit(0);
}

TEST(ConsoleTerminal, ColoursSetTheDefaultsOfATerminalThatHasThem) {
    // Text goes out in the terminal's defaults, which the colour commands set: no repaint.
    const TerminalRun run = run_on_terminal(colour_then_clear, {}, xterm_answer);
    EXPECT_EQ(run.output, "text" + colour_query +
                              console::detail::default_colours_sequence({1, 14}) + clear + "last" +
                              console::detail::default_colours_sequence({2, 10}) + restore);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0);
}

TEST(ConsoleTerminal, ColoursRepaintWhatATerminalWithoutDefaultsShows) {
    const TerminalRun run = run_on_terminal(
        [] {
            console::out() << "gone";
            console::run("cls");
            console::out() << "name?\a\n";
            char name[20];
            console::in().get(name, sizeof name);  // the typed line shows as it was echoed
            console::run("color 1e");
            console::out() << "1\n2\n3\n4\n5";  // seven rows: the first scrolls off the screen
            console::run("color 2a");
            std::exit(0);
        },
        [](const std::string& seen) {
            return seen.ends_with("name?\a\r\n") ? std::string("Ann\n") : std::string();
        });
    using console::detail::TerminalKind;
    const std::string yellow_on_blue =
        console::detail::text_colours_sequence({1, 14}, TerminalKind::direct_colour);
    const std::string light_green_on_green =
        console::detail::text_colours_sequence({2, 10}, TerminalKind::direct_colour);
    EXPECT_EQ(run.output, "gone" + clear + "name?\a\r\nAnn\r\n" + colour_query + yellow_on_blue +
                              clear + "name?\r\nAnn\r\n" + "1\r\n2\r\n3\r\n4\r\n5" +
                              light_green_on_green + clear + "Ann\r\n1\r\n2\r\n3\r\n4\r\n5" +
                              restore);
}

// Terminals that take no control sequence, or of which terminfo knows nothing: neither a
// query nor a colour, and a clear that leaves the form feed a redirected clear leaves and
// some room.
TEST(ConsoleTerminal, NoSequenceForADumbTerminalOrAnUnknownOne) {
    struct Case {
        const char* what;
        const char* term;  // nullptr: unset
    };
    const Case cases[] = {{"TERM=dumb", "dumb"},
                          {"no TERM", nullptr},
                          {"empty TERM", ""},
                          {"not in terminfo", "no-such-terminal"}};
    for (const Case& c : cases) {
        const TerminalRun run = run_on_terminal([&c] {
            if (c.term != nullptr) {
                setenv("TERM", c.term, 1);
            } else {
                unsetenv("TERM");
            }
            colour_then_clear();
        });
        EXPECT_EQ(run.output, "text\f\r\n\r\n\r\nlast") << c.what;
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << c.what;
    }
}

// A terminal that does not answer the colour query is repainted in the colours it has.
TEST(ConsoleTerminal, RepaintsInTheColoursTheTerminalHas) {
    struct Case {
        const char* term;
        const char* colorterm;
        const char* colours;  // of "color 1a"
    };
    const Case cases[] = {
        {"screen", "", "\x1b[92;44m"},
        {"screen-256color", "", "\x1b[38;5;46;48;5;18m"},
        {"xterm-direct", "", "\x1b[38;2;0;255;0;48;2;0;0;128m"},
        {"screen-256color", "24bit", "\x1b[38;2;0;255;0;48;2;0;0;128m"},
    };
    for (const Case& c : cases) {
        const TerminalRun run = run_on_terminal([&c] {
            setenv("TERM", c.term, 1);
            setenv("COLORTERM", c.colorterm, 1);
            console::out() << "text";
            console::run("color 1a");
            std::exit(0);
        });
        EXPECT_EQ(run.output, "text" + colour_query + c.colours + clear + "text" + restore)
            << c.term << " COLORTERM=" << c.colorterm;
    }
}

TEST(ConsoleTerminal, NothingIsAskedOrWrittenWhenOutputIsNoTerminal) {
    const TerminalRun run = run_on_terminal([] {
        if (!std::freopen("/dev/null", "w", stdout)) std::_Exit(4);
        console::testing::detach();
        console::run("color 1e");
        console::out() << "text";
        console::run("cls");
        std::exit(0);
    });
    EXPECT_EQ(run.output, "");
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0);
}

TEST(ConsoleTerminal, ColoursRestoredOnQuickExitAndOnSignals) {
    // The kit leaves by the quick exit when its window is closed.
    const TerminalRun quick = run_on_terminal([] {
        console::run("color 0c");
        os::quick_exit(0);
    });
    EXPECT_TRUE(ends_with(quick.output, restore)) << quick.output;
    EXPECT_TRUE(WIFEXITED(quick.status) && WEXITSTATUS(quick.status) == 0);

    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const TerminalRun killed = run_on_terminal([signal] {
            console::run("color 1a");
            std::raise(signal);
        });
        EXPECT_TRUE(ends_with(killed.output, restore)) << "signal " << signal;
        EXPECT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == signal)
            << "signal " << signal;
    }
}

TEST(ConsoleTerminal, NothingToRestoreWithoutAColourCommand) {
    const TerminalRun run = run_on_terminal([] {
        console::run("cls");
        std::exit(0);
    });
    EXPECT_EQ(run.output, "\x1b[H\x1b[2J");
}

TEST(ConsoleTerminal, EachCommandTakesItsTime) {
    const TerminalRun run = run_on_terminal([] {
        console::run("cls");
        console::run("color 1e");
        console::run("dir");  // unknown: no time
        std::printf("[%lld]", kit::testing::elapsed_ms());
        std::exit(0);
    });
    EXPECT_NE(run.output.find("[60]"), std::string::npos) << run.output;
}

TEST(ConsoleTerminal, PauseWaitsForOneKeyWithoutEchoAndRestoresLineMode) {
    const TerminalRun run = run_on_terminal(
        [] {
            console::run("PAUSE");
            termios mode;
            tcgetattr(STDIN_FILENO, &mode);
            std::printf("%s",
                        (mode.c_lflag & ICANON) && (mode.c_lflag & ECHO) ? "line mode" : "raw");
            std::exit(0);
        },
        [](const std::string& seen) {
            return seen.ends_with("Press any key to continue . . . ") ? std::string("k")
                                                                      : std::string();
        });
    EXPECT_EQ(run.output, "Press any key to continue . . . \r\nline mode");
}

TEST(ConsoleTerminal, EachKeyPassesExactlyOnePause) {
    const std::string prompt = "Press any key to continue . . . ";
    struct Case {
        const char* name;
        std::string key;
    };
    const Case cases[] = {
        {"up arrow", "\x1b[A"}, {"F5", "\x1b[15~"}, {"e acute", "\xc3\xa9"},
        {"letter", "k"},        {"Escape", "\x1b"},
    };
    for (const Case& c : cases) {
        // The key at the first pause; once the child has looked for bytes left, "q" at the second.
        const TerminalRun run = run_on_terminal(
            [] {
                console::run("PAUSE");
                pollfd left{STDIN_FILENO, POLLIN, 0};
                console::out() << (poll(&left, 1, 200) == 0 ? "nothing left " : "bytes left ");
                console::run("PAUSE");
                std::exit(0);
            },
            [&](const std::string& seen) {
                if (!seen.ends_with(prompt)) return std::string();
                return seen.find("left ") == std::string::npos ? c.key : std::string("q");
            });
        EXPECT_EQ(run.output, prompt + "\r\nnothing left " + prompt + "\r\n") << c.name;
    }
}

TEST(ConsoleTerminal, SyncDiscardsKeysTypedAhead) {
    const TerminalRun run = run_on_terminal(
        [] {
            std::printf("ready");
            std::fflush(stdout);
            pollfd typed{STDIN_FILENO, POLLIN, 0};
            poll(&typed, 1, 5000);
            console::sync_input();
            std::printf(poll(&typed, 1, 0) == 0 ? " flushed" : " kept");
            std::exit(0);
        },
        [](const std::string& seen) {
            return seen == "ready" ? std::string("typed ahead\n") : std::string();
        });
    EXPECT_TRUE(run.output.ends_with(" flushed")) << run.output;
}

}  // namespace
