/*
 * Returns the C library's short invocation name, the part of the program's path after its last
 * slash.
 */
#include "os/program_name.h"

#include <cerrno>

namespace os {

std::string program_name() { return program_invocation_short_name; }

}  // namespace os
