/*
 * Holds the test hooks in file-local state: testing::on_event and skip_counting set them, while
 * report and counting_skipped read them.
 */
#include <utility>

#include "console/testing.h"
#include "internal.h"

namespace console {

namespace {
std::function<void(std::string_view)> listener;
bool skip = false;
}  // namespace

namespace testing {

void on_event(std::function<void(std::string_view)> new_listener) {
    listener = std::move(new_listener);
}
void skip_counting(bool new_skip) { skip = new_skip; }

}  // namespace testing

namespace detail {

void report(std::string_view event) {
    // With no listener set, events are dropped.
    if (listener) listener(event);
}

bool counting_skipped() { return skip; }

}  // namespace detail

}  // namespace console
