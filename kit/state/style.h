// The drawing settings that the program's calls change and its drawing uses.
#pragma once
#include "colours.h"
#include "fonts.h"

namespace kit {

// Fill patterns: the background colour, or the fill colour.
constexpr int empty_fill = 0;
constexpr int solid_fill = 1;

struct Style {
    int colour = palette_white;
    int background = palette_black;
    int fill_pattern = solid_fill;
    int fill_colour = palette_white;
    int font = default_font;
    int size = 1;
};

// The settings in force; a window that opens starts from Style{}.
Style& style();

}  // namespace kit
