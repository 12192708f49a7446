/*
 * Reports each tone to the console's listeners, then sounds it.
 */
#include <string>

#include "console/console.h"
#include "internal.h"
#include "kit/clock.h"

void Beep(int frequency, int ms) {
    console::detail::report("beep " + std::to_string(frequency) + " " + std::to_string(ms));
    kit::tone(frequency, ms);
}
