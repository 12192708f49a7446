/*
 * Converts between colour numbers and pixels through a 16-entry palette. Numbers 0..15 pick an
 * entry, and any other number is read as red in the low byte, green next, blue above.
 * palette_number searches the palette for an exact match.
 */
#include "colours.h"

#include <array>

namespace kit {

namespace {

constexpr std::array<Colour, 16> palette = {
    Colour::rgb(0, 0, 0),       Colour::rgb(0, 0, 128),     Colour::rgb(0, 128, 0),
    Colour::rgb(0, 128, 128),   Colour::rgb(128, 0, 0),     Colour::rgb(128, 0, 128),
    Colour::rgb(128, 128, 0),   Colour::rgb(192, 192, 192), Colour::rgb(128, 128, 128),
    Colour::rgb(128, 128, 255), Colour::rgb(128, 255, 128), Colour::rgb(128, 255, 255),
    Colour::rgb(255, 128, 128), Colour::rgb(255, 128, 255), Colour::rgb(255, 255, 0),
    Colour::rgb(255, 255, 255),
};

}  // namespace

Colour pixel_of(int colour) {
    if (colour >= 0 && colour < static_cast<int>(palette.size())) return palette[colour];
    return Colour::rgb(colour & 0xff, colour >> 8 & 0xff, colour >> 16 & 0xff);
}

int rgb_value(Colour c) { return c.red() | c.green() << 8 | c.blue() << 16; }

int palette_number(Colour c) {
    for (int i = 0; i < static_cast<int>(palette.size()); ++i)
        if (palette[i] == c) return i;
    // A pixel that matches no entry, such as rgb(1, 2, 3), gives -1.
    return -1;
}

}  // namespace kit
