#include <unistd.h>

#include <iostream>

#include "console/console.h"
#include "console/internal.h"
#include "console/line_reader.h"

namespace console {

namespace {

struct Streams {
    Streams() {
        // Every write shows at once, also when standard output is a pipe.
        std::cout.setf(std::ios::unitbuf);
        input.tie(output);
    }
    LineReader reader{std::cin.rdbuf()};
    std::istream input{&reader};
    std::ostream* output = &std::cout;
    bool attached = false;
};

Streams& streams() {
    static Streams s;
    return s;
}

}  // namespace

std::istream& in() { return streams().input; }
std::ostream& out() { return *streams().output; }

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
    s.reader.set_source(std::cin.rdbuf());
    s.input.clear();
    s.output = &std::cout;
    s.input.tie(&std::cout);
    s.attached = false;
}

namespace detail {

bool output_is_terminal() { return &out() == &std::cout && isatty(STDOUT_FILENO); }
bool input_is_terminal() { return !streams().attached && isatty(STDIN_FILENO); }

}  // namespace detail

}  // namespace console
