// The scale at which the desktop wants windows shown, from its settings.
#pragma once

namespace kit {

// GDK_SCALE when it is a whole number from 1 up, else the X resource Xft.dpi divided by 96
// and rounded down; at least 1 and at most 4. Either argument may be null.
int desktop_scale(const char* gdk_scale, const char* x_resources);

}  // namespace kit
