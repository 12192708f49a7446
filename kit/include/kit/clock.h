// The kit's clock and tones, for the layers beside it whose pauses and tones must keep the
// window's time: under the tests' headless window that time is virtual.
#pragma once

namespace kit {

void sleep(int ms);
// Sounds a tone and returns when it has sounded; frequency 0 only takes the time.
void tone(int frequency, int ms);

}  // namespace kit
