#include <iostream>

#include "console/console.h"
#include "console/testing.h"
#include "internal.h"
#include "line_reader.h"
#include "recording_buffer.h"
#include "screen_record.h"

namespace console {

namespace {

// A line typed at the terminal shows there as the terminal echoed it.
void record_echo(std::string_view line) {
    if (detail::input_is_terminal() && detail::output_is_terminal() && detail::typed_lines_echo())
        screen_record().add(line);
}

struct Streams {
    Streams() {
        // Every write shows at once, also when standard output is a pipe.
        std::cout.setf(std::ios::unitbuf);
        recorded_output.setf(std::ios::unitbuf);
        reader.on_line(record_echo);
        // A terminal that has gone ends the program as its hang-up does: its loss is no answer.
        reader.on_end([this] {
            if (!attached && detail::input_lost()) detail::end_for_lost_input();
        });
        input.tie(output);
    }
    // On a terminal the console keeps what it shows, to repaint it in new colours.
    std::ostream* standard_output() {
        return detail::repaints_from_record() && detail::stdout_is_terminal() ? &recorded_output
                                                                              : &std::cout;
    }

    RecordingBuffer recorder{std::cout.rdbuf(), screen_record()};
    std::ostream recorded_output{&recorder};
    LineReader reader{detail::standard_input()};
    std::istream input{&reader};
    std::ostream* output = standard_output();
    bool attached = false;
};

Streams& streams() {
    static Streams s;
    return s;
}

}  // namespace

std::istream& in() { return streams().input; }
std::ostream& out() { return *streams().output; }

namespace testing {

void attach(std::istream& in, std::ostream& out) {
    Streams& s = streams();
    s.reader.set_source(in.rdbuf());
    s.input.clear();
    s.output = &out;
    s.input.tie(&out);
    s.attached = true;
}

void detach() {
    Streams& s = streams();
    s.reader.set_source(detail::standard_input());
    s.input.clear();
    s.output = s.standard_output();
    s.input.tie(s.output);
    s.attached = false;
}

}  // namespace testing

namespace detail {

bool output_is_terminal() { return !streams().attached && stdout_is_terminal(); }
bool input_is_terminal() { return !streams().attached && stdin_is_terminal(); }
bool output_is_standard() { return !streams().attached; }
void discard_input_line() { streams().reader.discard_line(); }

}  // namespace detail

}  // namespace console
