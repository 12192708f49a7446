// Renders part of a canvas as rows of characters, so tests state expected drawings as pictures.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "kit/canvas.h"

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

}  // namespace kit_test
