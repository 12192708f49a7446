#include "os/quick_exit.h"

#include <unistd.h>

#include <array>
#include <cstddef>
#include <mutex>

namespace os {

namespace {

// As many as the C standard promises.
constexpr std::size_t max_handlers = 32;

std::mutex handlers_mutex;
std::array<void (*)(), max_handlers> handlers{};
std::size_t handler_count = 0;

}  // namespace

int at_quick_exit(void (*handler)()) {
    std::lock_guard lock(handlers_mutex);
    if (handler == nullptr || handler_count == max_handlers) return -1;
    handlers[handler_count++] = handler;
    return 0;
}

void quick_exit(int status) {
    // Never unlocked: a second quick exit waits here until the first has ended the process.
    handlers_mutex.lock();
    while (handler_count > 0) handlers[--handler_count]();
    _exit(status);
}

}  // namespace os
