// Text in stroke faces, monospaced in character cells, on an opaque box.
#pragma once
#include <string_view>

#include "canvas.h"
#include "fonts.h"

namespace kit {

// Text is UTF-8, one cell for each character; bytes that make no valid character take one
// cell for as many of them as could start one, and show the replacement mark.

// Fills the box origin..origin + (n cells wide, one cell high) - 1 with background, then draws
// each character's strokes scaled into its cell in foreground, clipped to the box.
void draw_text(Canvas& canvas, Point origin, std::string_view text, const Font& font,
               Colour foreground, Colour background);

// The number of cells text takes.
std::size_t text_cells(std::string_view text);

}  // namespace kit
