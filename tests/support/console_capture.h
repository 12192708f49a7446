// The console of the code under test, for as long as the capture lives: its input comes from
// a string, its output and its events (commands, tones, counted pauses) are kept, and counted
// pauses are reported without being counted.
#pragma once
#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

class ConsoleCapture {
public:
    struct Event {
        std::string name;
        std::size_t at;  // length of the console output when it happened
    };

    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    // Replaces the input with text, from its start.
    void script(const std::string& text);
    // Called after each event is kept, to look at the program's state at that moment.
    void watch(std::function<void(std::string_view)> watcher);

    std::string text() const { return output_.str(); }
    void clearText() { output_.str(""); }
    std::ostream& output() { return output_; }

    const std::vector<Event>& events() const { return events_; }
    std::vector<std::string> eventNames() const;
    int count(std::string_view name) const;
    std::vector<std::string> tones() const;  // the "beep" events
    void clearEvents() { events_.clear(); }

private:
    std::istringstream input_;
    std::ostringstream output_;
    std::vector<Event> events_;
    std::function<void(std::string_view)> watcher_;
};
