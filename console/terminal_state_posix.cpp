#include <poll.h>
#include <pthread.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "internal.h"
#include "os/quick_exit.h"

namespace console::detail {

namespace {

volatile std::sig_atomic_t colours_changed = 0;
volatile std::sig_atomic_t raw_terminal = -1;  // the descriptor in raw mode, if any
termios saved_mode;

// Writes a text on standard error; async-signal-safe.
void say(const char* text) {
    if (write(STDERR_FILENO, text, std::strlen(text)) < 0) {
        // Nothing more can be done about standard error itself.
    }
}

// Puts the terminal back in the mode it had; says so when that fails, since the user's shell
// is left without echo or line editing. Async-signal-safe.
void restore_mode() {
    const int terminal = raw_terminal;
    raw_terminal = -1;
    int result = 0;
    do result = tcsetattr(terminal, TCSANOW, &saved_mode);
    while (result != 0 && errno == EINTR);
    if (result == 0) return;
    say(program_invocation_short_name);
    say(": cannot restore the terminal's settings (type 'reset' to restore them)\n");
}

// Only async-signal-safe calls: it also runs in signal handlers.
void restore_now() {
    if (raw_terminal >= 0) restore_mode();
    if (colours_changed) {
        if (write(STDOUT_FILENO, restore_sequence, sizeof restore_sequence - 1) < 0) {
            // Nothing more can be done on the way out.
        }
        colours_changed = 0;
    }
}

void restore_at_exit() {
    std::fflush(stdout);  // the program's last text comes before the restore
    restore_now();
}

extern "C" void restore_and_reraise(int signal) {
    restore_now();
    std::raise(signal);  // SA_RESETHAND has put back the default action
}

void install_restorers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    std::atexit(restore_at_exit);
    os::at_quick_exit(restore_at_exit);  // the kit quits this way when its window is closed
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        if (current.sa_handler != SIG_DFL) continue;  // keep an ignore set by nohup or the shell
        struct sigaction action {};
        action.sa_handler = restore_and_reraise;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
}

int standard_input_byte(int timeout_ms) {
    pollfd ready{STDIN_FILENO, POLLIN, 0};
    int polled;
    while ((polled = poll(&ready, 1, timeout_ms)) < 0 && errno == EINTR) {
    }
    if (polled <= 0) return -1;
    unsigned char byte;
    ssize_t got;
    while ((got = read(STDIN_FILENO, &byte, 1)) < 0 && errno == EINTR) {
    }
    return got == 1 ? byte : -1;
}

}  // namespace

void restore_colours_at_exit() {
    install_restorers();
    colours_changed = 1;
}

bool enter_raw_mode(int terminal) {
    termios mode;
    if (tcgetattr(terminal, &mode) != 0) return false;
    install_restorers();
    saved_mode = mode;
    raw_terminal = terminal;
    termios raw = mode;
    raw.c_lflag &= ~(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    int result = 0;
    do result = tcsetattr(terminal, TCSANOW, &raw);
    while (result != 0 && errno == EINTR);
    if (result != 0) raw_terminal = -1;
    return result == 0;
}

void leave_raw_mode() {
    if (raw_terminal >= 0) restore_mode();
}

bool begin_key_wait() { return enter_raw_mode(STDIN_FILENO); }

void wait_for_key() {
    const bool key = !read_key(standard_input_byte).empty();
    leave_raw_mode();
    if (!key && input_lost()) end_for_lost_input();
}

void end_for_lost_input() {
    restore_now();
    std::signal(SIGHUP, SIG_DFL);
    sigset_t hang_up;
    sigemptyset(&hang_up);
    sigaddset(&hang_up, SIGHUP);
    pthread_sigmask(SIG_UNBLOCK, &hang_up, nullptr);
    std::raise(SIGHUP);
    std::_Exit(128 + SIGHUP);  // the signal ends the program before this
}

}  // namespace console::detail
