// The drawing settings that the program's calls change and its drawing uses.
#pragma once
#include "kit/graphics.h"

namespace kit {

struct Style {
    int colour = WHITE;
    int background = BLACK;
    int fill_pattern = SOLID_FILL;
    int fill_colour = WHITE;
    int font = DEFAULT_FONT;
    int size = 1;
};

// The settings in force; a window that opens starts from Style{}.
Style& style();

}  // namespace kit
