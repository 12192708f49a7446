#include <ostream>
#include <string>

#include "console/console.h"
#include "internal.h"

namespace console {

void count_pause(long long increments) {
    out().flush();
    detail::report("count " + std::to_string(increments));
    if (detail::counting_skipped()) return;
    // volatile: every increment is a real store, so the optimiser keeps the whole count.
    volatile long long counter = 0;
    while (counter < increments) counter = counter + 1;
}

}  // namespace console
