// Renders part of a canvas as rows of characters, so tests state expected drawings as pictures.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "canvas.h"

namespace kit_test {

// '.' for black, the legend's character for its colours, '?' for any other colour.
inline std::vector<std::string> picture(const kit::Canvas& canvas, int width, int height,
                                        const std::map<std::uint32_t, char>& legend) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = canvas.at(x, y).xrgb;
            const auto found = legend.find(pixel);
            row += pixel == 0 ? '.' : found != legend.end() ? found->second : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// The two colours the primitives' tests draw with, and the whole canvas as a picture of them:
// '#' for ink, 'o' for paint.
constexpr kit::Colour ink = kit::Colour::rgb(255, 255, 255);
constexpr kit::Colour paint = kit::Colour::rgb(0, 0, 255);

inline std::vector<std::string> drawn(const kit::Canvas& canvas) {
    return picture(canvas, canvas.width(), canvas.height(), {{ink.xrgb, '#'}, {paint.xrgb, 'o'}});
}

}  // namespace kit_test
