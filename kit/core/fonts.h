// Stroke faces for the font numbers, and the character cell of each font and size.
#pragma once
#include <cstdint>
#include <span>

#include "canvas.h"

namespace kit {

// One character: its advance and its strokes in font units, x rightwards from the left edge of
// its advance, y upwards from the baseline. Each stroke is its number of points (two or more)
// followed by their x, y pairs.
struct Glyph {
    int advance = 0;
    std::span<const std::int8_t> strokes;
};

// A stroke face built into the program: the glyphs of the characters from first_character to
// DEL, then those of the Latin letters (latin_letters.h) in the order of their code points, and
// last the replacement mark. Glyph i runs from values[starts[i]] to values[starts[i + 1]]: its
// advance, then its strokes.
struct Face {
    static constexpr char32_t first_character = ' ';
    std::span<const std::int8_t> values;
    std::span<const std::uint16_t> starts;

    // The glyph of a code point: nothing for the controls below first_character, the
    // replacement mark for a character that is neither ASCII nor a Latin letter.
    Glyph glyph(char32_t code) const;
};

// The font number of the 8 x 8 bitmap-sized default font; the stroke fonts follow it.
constexpr int default_font = 0;

struct Cell {
    int width = 0, height = 0;
    bool operator==(const Cell&) const = default;
};

// Character cell in pixels of a font number (unknown ones count as the default font) at a size
// (held to 1..10).
Cell cell_size(int font, int size);

// A font number at a size as text draws it: the face, the cell, and the band of font units
// (from top down to bottom) that fills the cell's height.
struct Font {
    const Face* face = nullptr;
    Cell cell;
    int top = 0, bottom = 0;
};

Font font_of(int font, int size);

}  // namespace kit
