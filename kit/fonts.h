// Stroke faces for the font numbers, and the character cell of each font and size.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kit/canvas.h"

namespace kit {

// One character: strokes in font units, x rightwards from the left edge of its advance,
// y upwards from the baseline.
struct Glyph {
    int advance = 0;
    std::vector<std::vector<Point>> strokes;
};

struct Face {
    std::array<Glyph, 256> glyphs;
};

struct Cell {
    int width = 0, height = 0;
    bool operator==(const Cell&) const = default;
};

// A Hershey face from a .jhf file; nothing when the file is missing or holds no glyphs.
std::optional<Face> load_face(const std::string& path);

// Character cell in pixels of a font number (unknown ones count as DEFAULT_FONT) at a size
// (held to 1..10).
Cell cell_size(int font, int size);

// A font number at a size as text draws it: the face, the cell, and the band of font units
// (from top down to bottom) that fills the cell's height.
struct Font {
    const Face* face = nullptr;
    Cell cell;
    int top = 0, bottom = 0;
};

// Loads the faces of all font numbers from directory once; a missing or damaged file ends the
// program with one line on standard error and status 1.
void load_fonts(const std::string& directory = "/usr/share/hershey-fonts");
// Loads the faces first if need be.
Font font_of(int font, int size);

}  // namespace kit
