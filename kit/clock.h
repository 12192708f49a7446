// Time for delay() and tones: real sleep normally, a virtual clock in headless tests.
#pragma once

namespace kit {

// Sleeps ms milliseconds, or advances the virtual clock by ms when it is in use.
void sleep_ms(int ms);
// True after kit::testing::use_headless(): time is then virtual.
bool clock_is_virtual();

}  // namespace kit
