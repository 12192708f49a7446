// What a program with no console tells the user before it ends.
#pragma once
#include <string_view>

namespace os {

// Where the standard stream of descriptor (1 output, 2 error) reaches no one, shows text in a
// message box titled with the program's name and returns true once the user has closed it;
// else returns false. On Windows a stream reaches no one in a program with no console and no
// file or pipe behind it: a window program started from Explorer. On Linux a stream always
// reaches something (a terminal, a file, the session's log), so no box shows there.
bool message_box_if_unseen(int descriptor, std::string_view text);

}  // namespace os
