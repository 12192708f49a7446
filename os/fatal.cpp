/*
 * Both fatal ends share one writer that flushes standard output, then shows the message in a box
 * or prints "name: message" to standard error; they differ only in how the process then exits.
 */
#include "os/fatal.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "os/message_box.h"
#include "os/program_name.h"
#include "os/quick_exit.h"

namespace os {

namespace {

void write_fatal_line(std::string_view message) {
    // Both the C++ and the C stream are flushed so that earlier output comes before the error
    // line.
    std::cout.flush();
    std::fflush(stdout);
    // When the user has seen and closed a box, no line goes to standard error.
    if (message_box_if_unseen(2, message)) return;
    std::fprintf(stderr, "%s: %.*s\n", program_name().c_str(), static_cast<int>(message.size()),
                 message.data());
}

}  // namespace

void fatal(std::string_view message) {
    write_fatal_line(message);
    std::exit(1);
}

void fatal_quick(std::string_view message) {
    write_fatal_line(message);
    quick_exit(1);
}

}  // namespace os
