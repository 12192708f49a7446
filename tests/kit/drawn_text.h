// Text drawn by the kit's core alone, for the tests of its fonts.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fonts.h"
#include "kit/graphics.h"
#include "text.h"

namespace kit_test {

constexpr std::array all_fonts = {DEFAULT_FONT,    TRIPLEX_FONT, SMALL_FONT,
                                  SANS_SERIF_FONT, GOTHIC_FONT,  SCRIPT_FONT};

// The pixels of text drawn white on black in its own box.
inline std::vector<std::uint32_t> drawn(int font, int size, std::string_view text) {
    const kit::Font f = kit::font_of(font, size);
    kit::Canvas canvas(f.cell.width * static_cast<int>(kit::text_cells(text)), f.cell.height);
    kit::draw_text(canvas, {0, 0}, text, f, kit::Colour{0xffffff}, kit::Colour{0});
    return {canvas.data(),
            canvas.data() + static_cast<std::size_t>(canvas.width()) * canvas.height()};
}

}  // namespace kit_test
