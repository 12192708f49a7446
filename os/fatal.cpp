#include "os/fatal.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "os/program_name.h"

namespace os {

void fatal(std::string_view message) {
    std::cout.flush();
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %.*s\n", program_name().c_str(), static_cast<int>(message.size()),
                 message.data());
    std::exit(1);
}

}  // namespace os
