#include <string>

#include "console/console.h"
#include "console/internal.h"
#include "kit/context.h"

void Beep(int frequency, int ms) {
    console::detail::report("beep " + std::to_string(frequency) + " " + std::to_string(ms));
    kit::backend().tone(frequency, ms);
}
