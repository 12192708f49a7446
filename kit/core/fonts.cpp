#include "fonts.h"

#include <algorithm>
#include <array>

#include "fonts/hershey_faces.h"
#include "latin_letters.h"

namespace kit {

namespace {

// Each stroke font has one size whose cell is fixed; the other sizes scale from it by the
// classic multipliers of sizes 1 to 10 (3/5, 2/3, 3/4, 1, 4/3, 5/3, 2, 8/3, 3, 4).
// Hershey faces put capitals 21 units above the baseline and descenders 7 below it (12 in
// the script face); that band fills the cell, and only brackets reach past it. The small
// default cell gives the capitals more room and cuts the descenders short.
struct FontInfo {
    const Face* face;
    int reference_size;
    Cell reference_cell;
    int top, bottom;
};

constexpr std::array<FontInfo, 6> font_table = {{
    {&hershey::rowmans, 1, {8, 8}, 21, -3},      // DEFAULT_FONT: 8 x 8 cells, times the size
    {&hershey::rowmant, 6, {36, 51}, 21, -7},    // TRIPLEX_FONT
    {&hershey::rowmans, 4, {7, 12}, 21, -7},     // SMALL_FONT
    {&hershey::futural, 3, {14, 24}, 21, -7},    // SANS_SERIF_FONT
    {&hershey::gothiceng, 1, {13, 19}, 21, -7},  // GOTHIC_FONT
    {&hershey::scripts, 6, {31, 53}, 21, -12},   // SCRIPT_FONT
}};

constexpr std::array<int, 11> size_numerator = {0, 3, 2, 3, 1, 4, 5, 2, 8, 3, 4};
constexpr std::array<int, 11> size_denominator = {1, 5, 3, 4, 1, 3, 3, 1, 3, 1, 1};

int font_index(int font) {
    return font >= 0 && font < static_cast<int>(font_table.size()) ? font : 0;
}

int scale(int length, int to, int from) {
    const long long num =
        static_cast<long long>(length) * size_numerator[to] * size_denominator[from];
    const long long den = static_cast<long long>(size_denominator[to]) * size_numerator[from];
    return static_cast<int>((2 * num + den) / (2 * den));
}

}  // namespace

Glyph Face::glyph(char32_t code) const {
    constexpr std::size_t ascii = 0x80 - first_character;
    if (code < first_character) return {};
    const std::size_t i = code < 0x80             ? code - first_character
                          : is_latin_letter(code) ? ascii + latin_letter_index(code)
                                                  : ascii + latin_letter_count;
    if (i + 1 >= starts.size()) return {};
    const std::span<const std::int8_t> glyph = values.subspan(starts[i], starts[i + 1] - starts[i]);
    return {glyph.front(), glyph.subspan(1)};
}

Cell cell_size(int font, int size) {
    size = std::clamp(size, 1, 10);
    const FontInfo& info = font_table[font_index(font)];
    if (font_index(font) == default_font)
        return {info.reference_cell.width * size, info.reference_cell.height * size};
    return {scale(info.reference_cell.width, size, info.reference_size),
            scale(info.reference_cell.height, size, info.reference_size)};
}

Font font_of(int font, int size) {
    const FontInfo& info = font_table[font_index(font)];
    return {info.face, cell_size(font, size), info.top, info.bottom};
}

}  // namespace kit
