#include <unistd.h>

#include <iostream>

#include "console/console.h"
#include "console/internal.h"
#include "console/screen_record.h"
#include "kit/context.h"

namespace console {

namespace {

// What a console command costs on a terminal, so that animations made of commands can be seen.
constexpr int command_ms = 30;

void clear_screen() {
    if (detail::output_is_terminal()) {
        std::cout << detail::clear_sequence << std::flush;
        screen_record().clear();
    } else {
        out() << '\f' << std::flush;  // what a cleared console leaves in redirected output
    }
}

void pause() {
    // Raw mode first, so that a key pressed as soon as the prompt shows is not echoed.
    const bool raw = detail::input_is_terminal() && detail::enter_raw_mode(STDIN_FILENO);
    out() << "Press any key to continue . . . " << std::flush;
    if (raw) {
        detail::read_key_and_leave_raw_mode();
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
    if (detail::output_is_terminal()) kit::backend().sleep(command_ms);
}

}  // namespace console
