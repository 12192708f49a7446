// The program's name as its messages begin with it.
#pragma once
#include <string>

namespace os {

// The name of the running program's file, without directory or extension.
std::string program_name();

}  // namespace os
