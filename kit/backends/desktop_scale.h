// The scale at which the desktop wants windows shown, from its settings, and the part of it
// that the screen has room for.
#pragma once

namespace kit {

// GDK_SCALE when it is a whole number from 1 up, else the X resource Xft.dpi divided by 96
// and rounded down; at least 1 and at most 4. Either argument may be null.
int desktop_scale(const char* gdk_scale, const char* x_resources);

struct Extent {
    int width = 0, height = 0;
};

// The largest whole factor from 1 up to `wanted` at which a window whose inside is `inside`
// and whose frame around it takes `frame` fits in `room`, the desktop's work area; `wanted`
// when the room is not known (zero).
int fitting_scale(int wanted, Extent inside, Extent frame, Extent room);

}  // namespace kit
