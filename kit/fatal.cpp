/*
 * Flushes standard output, writes one line on standard error naming the program, then exits with
 * status 1.
 */
#include "kit/fatal.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace kit {

void fatal(std::string_view message) {
    std::cout.flush();
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %.*s\n", program_invocation_short_name,
                 static_cast<int>(message.size()), message.data());
    std::exit(1);
}

}  // namespace kit
