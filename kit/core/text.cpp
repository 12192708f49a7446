#include "text.h"

#include <algorithm>

#include "os/utf8.h"
#include "primitives.h"

namespace kit {

namespace {

// num / den (den > 0) rounded to the nearest integer, halves upwards.
int rounded(int num, int den) {
    const int twice = 2 * num + den, quotient = twice / (2 * den);
    return twice % (2 * den) < 0 ? quotient - 1 : quotient;
}

struct Ratio {
    int num, den;
};

// Maps a glyph's font units into its cell: the font's band of units fills the cell's height;
// glyphs wider than the cell are narrowed, the others keep their shape; all stand centred.
// Points are reckoned exactly from the cell's corner and rounded there, so a glyph comes out
// the same wherever its cell stands.
struct GlyphPlacement {
    Point corner;
    Ratio sx, sy;
    int left;  // the glyph's left edge in the cell, in units of 1 / (2 sx.den)
    int top;
    Point at(Point p) const {
        return {corner.x + rounded(left + 2 * p.x * sx.num, 2 * sx.den),
                corner.y + rounded((top - p.y) * sy.num, sy.den)};
    }
};

GlyphPlacement place(const Font& font, const Glyph& glyph, Point corner) {
    const int width = font.cell.width - 1, height = font.cell.height - 1;
    const Ratio sy{height, std::max(font.top - font.bottom, 1)};
    const bool narrowed = glyph.advance > 0 && width * sy.den < sy.num * glyph.advance;
    const Ratio sx = narrowed ? Ratio{width, glyph.advance} : sy;
    return {corner, sx, sy, width * sx.den - glyph.advance * sx.num, font.top};
}

void draw_glyph(Canvas& canvas, const Glyph& glyph, const GlyphPlacement& placement, Colour colour,
                const Rect& clip) {
    for (std::size_t at = 0; at < glyph.strokes.size();) {
        const std::size_t points = static_cast<std::size_t>(glyph.strokes[at++]);
        const auto point = [&](std::size_t k) {
            return placement.at({glyph.strokes[at + 2 * k], glyph.strokes[at + 2 * k + 1]});
        };
        for (std::size_t k = 1; k < points; ++k)
            draw_line(canvas, point(k - 1), point(k), colour, clip);
        at += 2 * points;
    }
}

}  // namespace

std::size_t text_cells(std::string_view text) {
    std::size_t cells = 0;
    for (std::size_t at = 0; at < text.size(); at += os::utf8_character(text.substr(at)).length)
        ++cells;
    return cells;
}

void draw_text(Canvas& canvas, Point origin, std::string_view text, const Font& font,
               Colour foreground, Colour background) {
    const Cell cell = font.cell;
    if (text.empty() || cell.width <= 0 || cell.height <= 0) return;
    const long long right = origin.x + static_cast<long long>(text_cells(text)) * cell.width;
    const long long bottom = static_cast<long long>(origin.y) + cell.height;
    if (right <= 0 || origin.x >= canvas.width() || bottom <= 0 || origin.y >= canvas.height())
        return;
    const Rect box{origin.x, origin.y, static_cast<int>(std::min<long long>(right, canvas.width())),
                   static_cast<int>(bottom)};
    fill_rect(canvas, box, background);
    const Rect clip{box.left, box.top, box.right - 1, box.bottom - 1};
    long long left = origin.x;
    for (std::size_t at = 0; at < text.size() && left < canvas.width(); left += cell.width) {
        const os::Utf8Character character = os::utf8_character(text.substr(at));
        at += character.length;
        if (left + cell.width <= 0) continue;
        const Glyph glyph = font.face->glyph(character.code);
        const Point corner{static_cast<int>(left), origin.y};
        draw_glyph(canvas, glyph, place(font, glyph, corner), foreground, clip);
    }
}

}  // namespace kit
