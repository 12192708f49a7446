// Tones through SDL's audio, started for each tone and stopped after it.
#pragma once

namespace kit {

// Sounds a sine tone and returns when it has sounded; without an audio device, or for
// frequency 0, it only takes the time.
void sdl_tone(int frequency, int ms);

}  // namespace kit
