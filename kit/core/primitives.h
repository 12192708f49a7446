// Drawing primitives over a canvas, pixel-exact and clipped to it: any coordinates and radii,
// in time bounded by the canvas's size.
#pragma once
#include "canvas.h"

namespace kit {

// Columns left..right-1 and rows top..bottom-1 (edges given in either order).
void fill_rect(Canvas& canvas, Rect r, Colour c);
// One-pixel outline through the four corners.
void draw_rectangle(Canvas& canvas, Rect r, Colour c);
// Bresenham line from a to b, both ends included, drawn only inside clip (edges included).
void draw_line(Canvas& canvas, Point a, Point b, Colour c, Rect clip);
void draw_line(Canvas& canvas, Point a, Point b, Colour c);
// Midpoint circle outline.
void draw_circle(Canvas& canvas, Point centre, int radius, Colour c);
// Midpoint ellipse filled with fill and outlined with outline.
void fill_ellipse(Canvas& canvas, Point centre, int xradius, int yradius, Colour fill,
                  Colour outline);

}  // namespace kit
