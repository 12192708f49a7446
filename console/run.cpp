#include <istream>
#include <ostream>

#include "console/console.h"
#include "internal.h"
#include "kit/clock.h"

namespace console {

namespace {

// What a console command costs on a terminal, so that animations made of commands can be seen.
constexpr int command_ms = 30;

void clear_screen() {
    if (detail::output_is_terminal()) {
        detail::clear_terminal();
    } else {
        out() << '\f' << std::flush;  // what a cleared console leaves in redirected output
    }
}

void pause() {
    // Keys are taken one by one before the prompt shows, so that one pressed at once is not echoed.
    const bool by_key = detail::input_is_terminal() && detail::begin_key_wait();
    out() << "Press any key to continue . . . " << std::flush;
    if (by_key) {
        detail::wait_for_key();
    } else {
        in().get();  // the end of input lets the program go on
    }
    out() << '\n' << std::flush;
}

}  // namespace

void run(std::string_view command) {
    out().flush();
    detail::report(command);
    if (command == "cls") {
        clear_screen();
    } else if (command == "pause" || command == "PAUSE") {
        pause();
    } else if (const auto colours = detail::parse_colour_command(command)) {
        if (detail::output_is_terminal()) detail::set_terminal_colours(*colours);
    } else {
        return;
    }
    if (detail::output_is_terminal()) kit::sleep(command_ms);
}

}  // namespace console
