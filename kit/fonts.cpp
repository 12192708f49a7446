#include "kit/fonts.h"

#include <algorithm>
#include <map>

#include "kit/fatal.h"
#include "kit/graphics.h"

extern "C" {
#include <hersheyfont.h>
}

namespace kit {

namespace {

// Each stroke font has one size whose cell is fixed; the other sizes scale from it by the
// classic multipliers of sizes 1 to 10 (3/5, 2/3, 3/4, 1, 4/3, 5/3, 2, 8/3, 3, 4).
// Hershey faces put capitals 21 units above the baseline and descenders 7 below it (12 in
// the script face); that band fills the cell, and only brackets reach past it. The small
// default cell gives the capitals more room and cuts the descenders short.
struct FontInfo {
    const char* file;
    int reference_size;
    Cell reference_cell;
    int top, bottom;
};

constexpr std::array<FontInfo, 6> font_table = {{
    {"rowmans", 1, {8, 8}, 21, -3},      // DEFAULT_FONT: 8 x 8 cells, times the size
    {"rowmant", 6, {36, 51}, 21, -7},    // TRIPLEX_FONT
    {"rowmans", 4, {7, 12}, 21, -7},     // SMALL_FONT
    {"futural", 3, {14, 24}, 21, -7},    // SANS_SERIF_FONT
    {"gothiceng", 1, {13, 19}, 21, -7},  // GOTHIC_FONT
    {"scripts", 6, {31, 53}, 21, -12},   // SCRIPT_FONT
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

std::map<std::string, Face>& loaded_faces() {
    static std::map<std::string, Face> faces;
    return faces;
}

}  // namespace

std::optional<Face> load_face(const std::string& path) {
    hershey_font* font = hershey_jhf_font_load(path.c_str());
    if (font == nullptr) return std::nullopt;
    Face face;
    bool strokes = false;
    for (int c = 0; c < 256; ++c) {
        const hershey_glyph& source = font->glyphs[c];
        Glyph& glyph = face.glyphs[c];
        glyph.advance = source.width;
        for (const hershey_path* part = source.paths; part != nullptr; part = part->next) {
            std::vector<Point>& stroke = glyph.strokes.emplace_back();
            for (int i = 0; i < part->nverts; ++i)
                stroke.push_back({part->verts[i].x, part->verts[i].y});
            strokes = strokes || part->nverts > 0;
        }
    }
    hershey_font_free(font);
    if (!strokes) return std::nullopt;
    return face;
}

Cell cell_size(int font, int size) {
    size = std::clamp(size, 1, 10);
    const FontInfo& info = font_table[font_index(font)];
    if (font_index(font) == DEFAULT_FONT)
        return {info.reference_cell.width * size, info.reference_cell.height * size};
    return {scale(info.reference_cell.width, size, info.reference_size),
            scale(info.reference_cell.height, size, info.reference_size)};
}

void load_fonts(const std::string& directory) {
    auto& faces = loaded_faces();
    for (const FontInfo& info : font_table) {
        if (faces.contains(info.file)) continue;
        const std::string path = directory + "/" + info.file + ".jhf";
        std::optional<Face> face = load_face(path);
        if (!face)
            fatal("cannot load the font file " + path + " (is hershey-fonts-data installed?)");
        faces.emplace(info.file, std::move(*face));
    }
}

Font font_of(int font, int size) {
    load_fonts();
    const FontInfo& info = font_table[font_index(font)];
    return {&loaded_faces().at(info.file), cell_size(font, size), info.top, info.bottom};
}

}  // namespace kit
