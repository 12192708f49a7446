/*
 * Redirects the code's console into the capture's string streams for its lifetime. Each console
 * event is kept with the output length at that moment, then handed to the optional watcher.
 */
#include "tests/support/console_capture.h"

#include <utility>

#include "console/testing.h"

ConsoleCapture::ConsoleCapture() {
    console::testing::attach(input_, output_);
    console::testing::on_event([this](std::string_view name) {
        // at is the output length, so an event with at 12 came after the first 12 characters were
        // written.
        events_.push_back({std::string(name), output_.str().size()});
        if (watcher_) watcher_(name);
    });
    console::testing::skip_counting(true);
}

ConsoleCapture::~ConsoleCapture() {
    console::testing::skip_counting(false);
    console::testing::on_event(nullptr);
    console::testing::detach();
}

void ConsoleCapture::script(const std::string& text) {
    input_.str(text);
    // Clearing drops the end-of-input flag left by the old text, which would otherwise make every
    // read fail at once.
    input_.clear();
    // Attaching again drops the line the console had read ahead and its end of input.
    console::testing::attach(input_, output_);
}

void ConsoleCapture::watch(std::function<void(std::string_view)> watcher) {
    watcher_ = std::move(watcher);
}

std::vector<std::string> ConsoleCapture::eventNames() const {
    std::vector<std::string> names;
    for (const Event& e : events_) names.push_back(e.name);
    return names;
}

int ConsoleCapture::count(std::string_view name) const {
    int n = 0;
    for (const Event& e : events_) n += e.name == name;
    return n;
}

std::vector<std::string> ConsoleCapture::tones() const {
    std::vector<std::string> tones;
    for (const Event& e : events_)
        if (e.name.starts_with("beep")) tones.push_back(e.name);
    return tones;
}
