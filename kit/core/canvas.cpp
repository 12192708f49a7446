#include "canvas.h"

#include <algorithm>

namespace kit {

namespace {

// Row fills are the kit's hot loop (a full-window bar writes 2.8 MB): built for the widest
// vector stores too, and the processor's best picked at start-up. The pick needs ELF's ifunc,
// which Windows' executables do not have.
#ifdef __ELF__
[[gnu::target_clones("avx512f", "avx2", "default")]]
#endif
void fill_pixels(std::uint32_t* first, std::size_t count, std::uint32_t value) {
    std::fill_n(first, count, value);
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, 0) {}

Colour Canvas::at(int x, int y) const {
    if (!contains(x, y)) return Colour{};
    return Colour{pixels_[static_cast<std::size_t>(y) * width_ + x]};
}

void Canvas::fill_span(int x0, int x1, int y, Colour c) {
    if (y < 0 || y >= height_) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width_ - 1);
    if (x0 > x1) return;
    fill_pixels(pixels_.data() + static_cast<std::size_t>(y) * width_ + x0,
                static_cast<std::size_t>(x1 - x0 + 1), c.xrgb);
}

void copy_scaled(const Canvas& canvas, const Frame& frame, int scale) {
    if (scale < 1) return;
    const int width = std::min(canvas.width(), frame.width / scale);
    const int height = std::min(canvas.height(), frame.height / scale);
    if (width <= 0 || height <= 0) return;
    const std::size_t row = static_cast<std::size_t>(width) * scale;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* source = canvas.data() + static_cast<std::size_t>(y) * canvas.width();
        std::uint32_t* first = frame.pixels + static_cast<std::ptrdiff_t>(y) * scale * frame.stride;
        if (scale == 1) {
            std::copy_n(source, width, first);
        } else {
            for (int x = 0; x < width; ++x) std::fill_n(first + x * scale, scale, source[x]);
        }
        for (int k = 1; k < scale; ++k) std::copy_n(first, row, first + k * frame.stride);
    }
}

}  // namespace kit
