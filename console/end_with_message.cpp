#include <cstdlib>
#include <ostream>

#include "console/console.h"
#include "internal.h"
#include "os/message_box.h"

namespace console {

void end_with_message(std::string_view text) {
    if (detail::output_is_standard()) {
        const std::size_t first = text.find_first_not_of(' ');
        const std::size_t last = text.find_last_not_of(' ');
        const std::string_view words =
            first == std::string_view::npos ? text : text.substr(first, last - first + 1);
        if (os::message_box_if_unseen(1, words)) std::exit(1);
    }
    out() << text << "\n\n" << std::flush;
    run("pause");
    std::exit(1);
}

}  // namespace console
