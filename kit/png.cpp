/*
 * Packs a canvas into 8-bit RGB rows, top to bottom, and writes them with libpng's simplified API,
 * returning whether that succeeded.
 */
#include "kit/png.h"

#include <png.h>

#include <cstdint>
#include <vector>

namespace kit {

bool write_png(const Canvas& canvas, const std::string& path) {
    // An empty canvas writes nothing and reports failure.
    if (canvas.width() == 0 || canvas.height() == 0) return false;
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(canvas.width()) * canvas.height() * 3);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const Colour c = canvas.at(x, y);
            rgb.insert(rgb.end(),
                       {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                        static_cast<std::uint8_t>(c.blue())});
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(canvas.width());
    image.height = static_cast<png_uint_32>(canvas.height());
    image.format = PNG_FORMAT_RGB;
    // Row stride 0 tells libpng the rows lie back to back, three bytes per pixel.
    const bool written =
        png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    // Frees whatever libpng still holds, whether or not the write succeeded.
    png_image_free(&image);
    return written;
}

}  // namespace kit
