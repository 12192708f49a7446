/*
 * Walks the window tree depth first from the root to the first window whose fetched name equals
 * the title. It then reads width x height pixels from that window's origin with XGetImage and
 * rebuilds each pixel as 0xRRGGBB by scaling the value under each of the image's channel masks to
 * 8 bits. The display is closed on every path once it has opened; no display, no matching window
 * or no image gives an empty vector.
 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "screen_pixels.h"

namespace {

// A window's own name is checked before its children's, so a named ancestor wins over any
// descendant with the same title; 0 means no match in this subtree.
Window find_window(Display* display, Window under, const std::string& title) {
    char* name = nullptr;
    const bool named = XFetchName(display, under, &name) != 0 && name != nullptr;
    const bool found = named && title == name;
    if (named) XFree(name);
    if (found) return under;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window match = 0;
    if (XQueryTree(display, under, &root, &parent, &children, &count) != 0) {
        // The loop condition stops at the first child subtree that returns a match.
        for (unsigned i = 0; i < count && match == 0; ++i)
            match = find_window(display, children[i], title);
        if (children != nullptr) XFree(children);
    }
    return match;
}

// A channel's value, scaled to 8 bits, from a TrueColor pixel.
std::uint32_t channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    const unsigned long max = mask >> shift;
    // For a red mask 0xF800: shift is 11 and max is 31, so a raw 16 gives 16 * 255 / 31 = 131 and
    // a raw 31 gives 255.
    return static_cast<std::uint32_t>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

std::vector<std::uint32_t> screen_pixels(const std::string& title, int width, int height) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return {};
    std::vector<std::uint32_t> pixels;
    if (const Window window = find_window(display, DefaultRootWindow(display), title)) {
        if (XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap)) {
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const unsigned long p = XGetPixel(image, x, y);
                    pixels.push_back(channel(p, image->red_mask) << 16 |
                                     channel(p, image->green_mask) << 8 |
                                     channel(p, image->blue_mask));
                }
            }
            XDestroyImage(image);
        }
    }
    XCloseDisplay(display);
    return pixels;
}
