/*
 * Maps the interface's colour numbers to pixels and back. Numbers 0..15 pick a palette entry, and
 * others are read as packed red, green and blue bytes. COLOR gives the palette number of an exact
 * match, else the packed value with the flag bits set.
 */
#include "kit/colours.h"

#include <array>

#include "kit/graphics.h"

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

constexpr int rgb_flags = 0x03000000;  // bits 24 and 25: "an RGB value, not a palette number"

}  // namespace

Colour pixel_of(int colour) {
    if (colour >= 0 && colour < static_cast<int>(palette.size())) return palette[colour];
    // Bits 24 and 25 lie above the three bytes read here, so COLOR's flagged values read back as
    // their colour: COLOR(255, 0, 0) matches no entry, gives 0x030000FF, and that reads as red
    // 255.
    return Colour::rgb(colour & 0xff, colour >> 8 & 0xff, colour >> 16 & 0xff);
}

int rgb_value(Colour c) { return c.red() | c.green() << 8 | c.blue() << 16; }

}  // namespace kit

int COLOR(int r, int g, int b) {
    const kit::Colour wanted = kit::Colour::rgb(r, g, b);
    for (int i = 0; i < static_cast<int>(kit::palette.size()); ++i)
        if (kit::palette[i] == wanted) return i;
    return kit::rgb_value(wanted) | kit::rgb_flags;
}

int converttorgb(int color) { return kit::rgb_value(kit::pixel_of(color)); }
