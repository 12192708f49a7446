#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <iostream>

#include "internal.h"

namespace console::detail {

namespace {

// Only for a terminal that answers nothing at all; any other answers within a round trip.
constexpr std::chrono::milliseconds answer_limit{2000};

bool read_answer(int terminal) {
    const auto deadline = std::chrono::steady_clock::now() + answer_limit;
    std::string bytes;
    for (;;) {
        const TerminalAnswer answer = parse_terminal_answer(bytes);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (answer.device_attributes || left.count() <= 0) return answer.default_colours;
        pollfd ready{terminal, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return answer.default_colours;
        char chunk[256];
        const ssize_t got = read(terminal, chunk, sizeof chunk);
        if (got <= 0) return answer.default_colours;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

bool ask_terminal() {
    // The terminal of standard output answers on its own input, which may not be ours.
    const char* name = ttyname(STDOUT_FILENO);
    if (name == nullptr) return false;
    const int terminal = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0) return false;
    bool supported = false;
    if (enter_raw_mode(terminal)) {  // the answer is neither echoed nor held for a line end
        std::cout.flush();
        const auto length = static_cast<ssize_t>(sizeof colour_query - 1);
        supported = write(terminal, colour_query, sizeof colour_query - 1) == length &&
                    read_answer(terminal);
        leave_raw_mode();
    }
    close(terminal);
    return supported;
}

}  // namespace

bool terminal_sets_default_colours() {
    static const bool supported = ask_terminal();
    return supported;
}

}  // namespace console::detail
