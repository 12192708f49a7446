/*
 * Returns the name the program was invoked by, without directories, from the GNU C library's short
 * name.
 */
#include "kit/program_name.h"

#include <cerrno>

namespace kit {

std::string program_name() { return program_invocation_short_name; }

}  // namespace kit
