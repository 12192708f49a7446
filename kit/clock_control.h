// Switching the clock to virtual time; used by the headless back end.
#pragma once

namespace kit {

// Makes sleep_ms advance a virtual clock, starting again from zero.
void use_virtual_clock();
long long virtual_elapsed_ms();
void advance_virtual_clock(int ms);

}  // namespace kit
