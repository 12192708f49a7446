#include <cstddef>
#include <cstdlib>
#include <ostream>
#include <string_view>

#include "console/console.h"
#include "internal.h"
#include "os/message_box.h"

namespace console {

namespace {

// The text without the blanks that place it on the console.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return text;
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void end_with_message(std::string_view text) {
    if (detail::output_is_standard() && os::message_box_if_unseen(1, trimmed(text))) std::exit(1);
    out() << text << "\n\n" << std::flush;
    run("pause");
    std::exit(1);
}

}  // namespace console
