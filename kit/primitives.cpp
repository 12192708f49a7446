#include "kit/primitives.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace kit {

namespace {

// Radii beyond the 16-bit range of the original interface are cut there, which keeps the
// midpoint arithmetic inside 64 bits.
constexpr int max_radius = 32767;

int clamp_radius(int r) { return r < -max_radius || r > max_radius ? max_radius : std::abs(r); }

// Whether the box of radii rx, ry around centre misses the canvas; the shapes skip their
// work then, and the coordinates of those that do not stay far from overflowing.
bool misses(const Canvas& canvas, Point centre, long long rx, long long ry) {
    return centre.x + rx < 0 || centre.x - rx >= canvas.width() || centre.y + ry < 0 ||
           centre.y - ry >= canvas.height();
}

}  // namespace

void fill_rect(Canvas& canvas, Rect r, Colour c) {
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    if (r.left == r.right) return;
    const int top = std::max(r.top, 0);
    const int bottom = std::min(r.bottom, canvas.height());
    for (int y = top; y < bottom; ++y) canvas.fill_span(r.left, r.right - 1, y, c);
}

void draw_rectangle(Canvas& canvas, Rect r, Colour c) {
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    canvas.fill_span(r.left, r.right, r.top, c);
    canvas.fill_span(r.left, r.right, r.bottom, c);
    const int top = std::max(r.top, -1) + 1;
    const int bottom = std::min(r.bottom, canvas.height()) - 1;
    for (int y = top; y <= bottom; ++y) {
        canvas.set(r.left, y, c);
        canvas.set(r.right, y, c);
    }
}

// Step i along the major axis moves the minor coordinate by (2 i d + D) / (2 D), rounded down:
// the pixel nearest the true line, as the incremental algorithm picks it. Computing it per step
// lets the loop start and stop at the clip edges however far away the ends lie.
void draw_line(Canvas& canvas, Point a, Point b, Colour c, Rect clip) {
    clip.left = std::max(clip.left, 0);
    clip.top = std::max(clip.top, 0);
    clip.right = std::min(clip.right, canvas.width() - 1);
    clip.bottom = std::min(clip.bottom, canvas.height() - 1);
    if (clip.left > clip.right || clip.top > clip.bottom) return;

    const long long dx = static_cast<long long>(b.x) - a.x;
    const long long dy = static_cast<long long>(b.y) - a.y;
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    const long long major = x_major ? std::llabs(dx) : std::llabs(dy);
    const long long minor = x_major ? std::llabs(dy) : std::llabs(dx);
    const int major_step = (x_major ? dx : dy) < 0 ? -1 : 1;
    const int minor_step = (x_major ? dy : dx) < 0 ? -1 : 1;
    const long long major_start = x_major ? a.x : a.y;
    const long long minor_start = x_major ? a.y : a.x;
    const long long lo = x_major ? clip.left : clip.top;
    const long long hi = x_major ? clip.right : clip.bottom;

    // The steps whose major coordinate lies inside the clip.
    long long first = major_step > 0 ? lo - major_start : major_start - hi;
    long long last = major_step > 0 ? hi - major_start : major_start - lo;
    first = std::max(first, 0LL);
    last = std::min(last, major);
    for (long long i = first; i <= last; ++i) {
        const long long along = major_start + i * major_step;
        const long long across =
            minor_start + (major == 0 ? 0 : (2 * i * minor + major) / (2 * major)) * minor_step;
        const long long x = x_major ? along : across;
        const long long y = x_major ? across : along;
        if (x >= clip.left && x <= clip.right && y >= clip.top && y <= clip.bottom)
            canvas.set(static_cast<int>(x), static_cast<int>(y), c);
    }
}

void draw_line(Canvas& canvas, Point a, Point b, Colour c) {
    draw_line(canvas, a, b, c, Rect{0, 0, canvas.width() - 1, canvas.height() - 1});
}

void draw_circle(Canvas& canvas, Point centre, int radius, Colour c) {
    if (radius < 0) return;
    radius = clamp_radius(radius);
    if (misses(canvas, centre, radius, radius)) return;
    const auto plot8 = [&](int x, int y) {
        for (const auto [px, py] : {Point{x, y}, Point{y, x}}) {
            canvas.set(centre.x + px, centre.y + py, c);
            canvas.set(centre.x - px, centre.y + py, c);
            canvas.set(centre.x + px, centre.y - py, c);
            canvas.set(centre.x - px, centre.y - py, c);
        }
    };
    int x = 0;
    int y = radius;
    long long d = 1 - radius;
    while (x <= y) {
        plot8(x, y);
        if (d < 0) {
            d += 2LL * x + 3;
        } else {
            d += 2LL * (x - y) + 5;
            --y;
        }
        ++x;
    }
}

void fill_ellipse(Canvas& canvas, Point centre, int xradius, int yradius, Colour fill,
                  Colour outline) {
    const long long rx = clamp_radius(xradius);
    const long long ry = clamp_radius(yradius);
    if (misses(canvas, centre, rx, ry)) return;
    if (rx == 0 || ry == 0) {
        draw_line(canvas, {centre.x - static_cast<int>(rx), centre.y - static_cast<int>(ry)},
                  {centre.x + static_cast<int>(rx), centre.y + static_cast<int>(ry)}, outline);
        return;
    }
    // The outline of one quadrant, as (x, y) offsets from the centre with y going from ry to 0.
    // Each row is filled once, when the walk leaves it, out to its widest outline point.
    int row = static_cast<int>(ry);
    int row_width = 0;
    const auto fill_row = [&] {
        canvas.fill_span(centre.x - row_width, centre.x + row_width, centre.y - row, fill);
        if (row != 0)
            canvas.fill_span(centre.x - row_width, centre.x + row_width, centre.y + row, fill);
    };
    std::vector<Point> quadrant;
    const auto plot = [&](long long x, long long y) {
        if (y != row) {
            fill_row();
            row = static_cast<int>(y);
        }
        row_width = static_cast<int>(x);
        quadrant.push_back({static_cast<int>(x), static_cast<int>(y)});
    };

    // Midpoint ellipse, decision values scaled by 4 to stay in integers.
    const long long rx2 = rx * rx;
    const long long ry2 = ry * ry;
    long long x = 0;
    long long y = ry;
    long long dx = 0;
    long long dy = 2 * rx2 * y;
    long long d = 4 * ry2 - 4 * rx2 * ry + rx2;
    while (dx < dy) {
        plot(x, y);
        ++x;
        dx += 2 * ry2;
        if (d < 0) {
            d += 4 * (dx + ry2);
        } else {
            --y;
            dy -= 2 * rx2;
            d += 4 * (dx - dy + ry2);
        }
    }
    d = ry2 * (2 * x + 1) * (2 * x + 1) + 4 * rx2 * (y - 1) * (y - 1) - 4 * rx2 * ry2;
    while (y >= 0) {
        plot(x, y);
        --y;
        dy -= 2 * rx2;
        if (d > 0) {
            d += 4 * (rx2 - dy);
        } else {
            ++x;
            dx += 2 * ry2;
            d += 4 * (dx - dy + rx2);
        }
    }
    fill_row();

    for (const Point p : quadrant) {
        canvas.set(centre.x + p.x, centre.y + p.y, outline);
        canvas.set(centre.x - p.x, centre.y + p.y, outline);
        canvas.set(centre.x + p.x, centre.y - p.y, outline);
        canvas.set(centre.x - p.x, centre.y - p.y, outline);
    }
}

}  // namespace kit
