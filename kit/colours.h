// The interface's colour numbers: the 16-colour palette and 24-bit RGB values.
#pragma once
#include "kit/canvas.h"

namespace kit {

// Pixel of a colour number: 0..15 from the palette, above that the low 24 bits as
// red + 256 green + 65536 blue.
Colour pixel_of(int colour);
// The 24-bit value red + 256 green + 65536 blue of a pixel.
int rgb_value(Colour c);

}  // namespace kit
