// The headless back end's hooks into the kit's waiting calls.
#pragma once

namespace kit {

// True after kit::testing::use_headless(): windows are framebuffers only, time is virtual.
bool headless();
// The program waits for input that is not there: the idle handler may queue some; when it
// queued nothing, throws kit::testing::InputExhausted.
void headless_idle();
// A delay of ms begins: tells the delay handler.
void headless_delay_starts(int ms);

}  // namespace kit
