#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "console/console.h"
#include "console/internal.h"

namespace console::detail {

namespace {

volatile std::sig_atomic_t colours_changed = 0;
volatile std::sig_atomic_t raw_mode = 0;
termios saved_mode;

// Only async-signal-safe calls: it also runs in signal handlers.
void restore_now() {
    if (raw_mode) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved_mode);
        raw_mode = 0;
    }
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
    std::at_quick_exit(restore_at_exit);  // the kit quits this way when its window is closed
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

void set_terminal_colours(Colours colours) {
    install_restorers();
    colours_changed = 1;
    out() << colour_sequence(colours) << std::flush;
}

bool enter_raw_mode() {
    termios mode;
    if (tcgetattr(STDIN_FILENO, &mode) != 0) return false;
    install_restorers();
    saved_mode = mode;
    raw_mode = 1;
    termios raw = mode;
    raw.c_lflag &= ~(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    return true;
}

void read_key_and_leave_raw_mode() {
    read_key(standard_input_byte);
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_mode);
    raw_mode = 0;
}

}  // namespace console::detail
