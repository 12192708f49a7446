// The interface's colour numbers: the 16-colour palette and 24-bit RGB values.
#pragma once
#include "canvas.h"

namespace kit {

// The palette numbers the kit itself starts from.
constexpr int palette_black = 0;
constexpr int palette_white = 15;

// Pixel of a colour number: 0..15 from the palette, above that the low 24 bits as
// red + 256 green + 65536 blue.
Colour pixel_of(int colour);
// The 24-bit value red + 256 green + 65536 blue of a pixel.
int rgb_value(Colour c);
// Palette number of a pixel that is exactly a palette colour, else -1.
int palette_number(Colour c);

}  // namespace kit
