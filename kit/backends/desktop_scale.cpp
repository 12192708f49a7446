/*
 * Works out a whole window scale from 1 to 4. desktop_scale reads it from a GDK_SCALE string or,
 * failing that, from Xft.dpi in X resource text, and fitting_scale lowers a wanted scale until the
 * window fits the work area. Any malformed value parses as 0 and falls through to the next source
 * or to the floor of 1.
 */
#include "desktop_scale.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace kit {

namespace {

constexpr int max_scale = 4;

// A whole number from 1 up that fills the text, else 0.
int whole_number(std::string_view text) {
    // More than six digits is refused, which keeps value well within int.
    if (text.empty() || text.size() > 6) return 0;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The value of Xft.dpi in X resources ("name:<blanks>value" lines), or 0.
int xft_dpi(std::string_view resources) {
    constexpr std::string_view name = "Xft.dpi:";
    for (std::size_t at = 0; at < resources.size();) {
        std::size_t end = resources.find('\n', at);
        if (end == std::string_view::npos) end = resources.size();
        std::string_view line = resources.substr(at, end - at);
        at = end + 1;
        if (!line.starts_with(name)) continue;
        line.remove_prefix(name.size());
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        // A fractional dpi counts by its whole part.
        return whole_number(line.substr(0, line.find('.')));
    }
    return 0;
}

}  // namespace

int desktop_scale(const char* gdk_scale, const char* x_resources) {
    int scale = gdk_scale != nullptr ? whole_number(gdk_scale) : 0;
    // For example, Xft.dpi 144 gives 1 and 192 gives 2.
    if (scale == 0 && x_resources != nullptr) scale = xft_dpi(x_resources) / 96;
    return std::clamp(scale, 1, max_scale);
}

int fitting_scale(int wanted, Extent inside, Extent frame, Extent room) {
    if (room.width <= 0 || room.height <= 0) return wanted;
    int scale = wanted;
    // For example, wanted 3, inside 320x200, frame 16x40 and room 1024x600: at 3 the height needs
    // 640 > 600, at 2 it needs 440, so 2. A scale of 1 is returned even when it does not fit.
    while (scale > 1 && (inside.width * scale + frame.width > room.width ||
                         inside.height * scale + frame.height > room.height))
        --scale;
    return scale;
}

}  // namespace kit
