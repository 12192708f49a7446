// The window's picture: a bitmap of 32-bit pixels that every primitive draws into.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit {

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// Edges as given: which of them are inside depends on the primitive.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Rect&) const = default;
};

// A pixel as the framebuffer holds it: 0x00RRGGBB.
struct Colour {
    std::uint32_t xrgb = 0;

    static constexpr Colour rgb(int r, int g, int b) {
        return Colour{static_cast<std::uint32_t>((r & 0xff) << 16 | (g & 0xff) << 8 | (b & 0xff))};
    }
    constexpr int red() const { return xrgb >> 16 & 0xff; }
    constexpr int green() const { return xrgb >> 8 & 0xff; }
    constexpr int blue() const { return xrgb & 0xff; }
    bool operator==(const Colour&) const = default;
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);  // all black

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Outside the canvas reads black and writes nothing.
    Colour at(int x, int y) const;
    void set(int x, int y, Colour c) {
        if (contains(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = c.xrgb;
    }
    // Columns x0..x1 of row y, both included, clipped.
    void fill_span(int x0, int x1, int y, Colour c);

    const std::uint32_t* data() const { return pixels_.data(); }

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// Pixels that show a canvas on a screen, 0x00RRGGBB as the canvas holds them: a window's frame.
struct Frame {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    std::ptrdiff_t stride = 0;  // pixels from the start of a row to the start of the next
};

// Copies the canvas into the frame from their top left corners, each pixel as a scale x scale
// block, as far as both reach; the rest of the frame stays as it was.
void copy_scaled(const Canvas& canvas, const Frame& frame, int scale);

}  // namespace kit
