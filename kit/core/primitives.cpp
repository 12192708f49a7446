#include "primitives.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace kit {

namespace {

// The exact decisions for shapes of any size multiply up to four coordinates: 128 bits.
__extension__ typedef unsigned __int128 wide;

wide square(long long v) { return wide(std::llabs(v)) * wide(std::llabs(v)); }

// Coordinates anywhere in the int range, offsets added in 64 bits, so nothing overflows.
void plot(Canvas& canvas, long long x, long long y, Colour c) {
    if (x >= 0 && y >= 0 && x < canvas.width() && y < canvas.height())
        canvas.set(static_cast<int>(x), static_cast<int>(y), c);
}

void span(Canvas& canvas, long long x0, long long x1, long long y, Colour c) {
    x0 = std::max(x0, 0LL);
    x1 = std::min<long long>(x1, canvas.width() - 1);
    if (y < 0 || y >= canvas.height() || x0 > x1) return;
    canvas.fill_span(static_cast<int>(x0), static_cast<int>(x1), static_cast<int>(y), c);
}

// The largest v in lo..hi with holds(v), for a holds that is true up to some v and false
// beyond it; lo - 1 when it holds nowhere.
template <class Predicate>
long long last_where(long long lo, long long hi, Predicate holds) {
    long long yes = lo - 1;
    while (yes < hi) {
        const long long middle = yes + (hi - yes + 1) / 2;
        if (holds(middle))
            yes = middle;
        else
            hi = middle - 1;
    }
    return yes;
}

// The midpoint circle's octant from (0, r) to the diagonal: in column x it plots the highest y
// whose midpoint below, (x, y - 1/2), lies inside: x^2 + y^2 - y < r^2.
long long octant_y(long long r, long long x) {
    if (x == 0) return r;
    const long long room = r * r - x * x;
    return last_where(0, r, [&](long long y) { return y * (y - 1) < room; });
}

// One quadrant of the midpoint ellipse's outline, row by row, from its closed form: the walk
// steps along x while the outline is flat (each column: the highest y whose midpoint
// (x, y - 1/2) lies inside) and then along y (each row: the first x whose midpoint (x + 1/2, y)
// lies outside, reached from where the flat part left off at most one column per row).
class EllipseQuadrant {
public:
    // The walk turns where the outline's slope reaches 1 (ry^2 x >= rx^2 y), after a last flat
    // step that goes down one row at most.
    EllipseQuadrant(long long rx, long long ry) : rx_(rx), ry_(ry) {
        last_flat_x_ = last_where(0, rx_, [&](long long x) {
            return square(ry_) * wide(x) < square(rx_) * wide(flat_y(x));
        });
        const long long y = flat_y(last_flat_x_);
        turn_x_ = last_flat_x_ + 1;
        turn_y_ = inside_below(turn_x_, y) ? y : y - 1;
    }

    // The outermost outline column of row y (0 <= y <= ry); the fill reaches it.
    long long widest(long long y) const {
        if (y > turn_y_)
            return last_where(0, last_flat_x_,
                              [&](long long x) { return x == 0 || inside_below(x, y); });
        const long long steep_x =
            last_where(0, rx_, [&](long long x) { return !outside_beside(x, y); }) + 1;
        return std::max(turn_x_, std::min(turn_x_ + (turn_y_ - y), steep_x));
    }

    // The innermost: the outline is one 8-connected path down from (0, ry).
    long long narrowest(long long y) const {
        return y == ry_ ? 0 : std::min(widest(y + 1) + 1, widest(y));
    }

private:
    long long flat_y(long long x) const {
        if (x == 0) return ry_;
        return last_where(0, ry_, [&](long long y) { return y == 0 || inside_below(x, y); });
    }
    // Whether (x, y - 1/2) lies strictly inside: 4 ry^2 x^2 + rx^2 (2y - 1)^2 < 4 rx^2 ry^2.
    bool inside_below(long long x, long long y) const {
        return square(ry_) * square(2 * x) + square(rx_) * square(2 * y - 1) <
               4 * square(rx_) * square(ry_);
    }
    // Whether (x + 1/2, y) lies strictly outside: ry^2 (2x + 1)^2 + 4 rx^2 y^2 > 4 rx^2 ry^2.
    bool outside_beside(long long x, long long y) const {
        return square(ry_) * square(2 * x + 1) + 4 * square(rx_) * square(y) >
               4 * square(rx_) * square(ry_);
    }

    long long rx_, ry_;
    long long last_flat_x_ = 0;          // the flat part's last column
    long long turn_x_ = 0, turn_y_ = 0;  // the steep part's first point
};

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
    const long long top = std::max(r.top + 1LL, 0LL);
    const long long bottom = std::min(r.bottom - 1LL, canvas.height() - 1LL);
    for (long long y = top; y <= bottom; ++y) {
        plot(canvas, r.left, y, c);
        plot(canvas, r.right, y, c);
    }
}

// Step i along the major axis moves the minor coordinate by (2 i minor + major) / (2 major),
// rounded down: the pixel nearest the true line, as the incremental algorithm picks it. The walk
// starts at the clip edge with that quotient and its remainder, the decision variable, and then
// carries the remainder step by step; however far away the ends lie.
void draw_line(Canvas& canvas, Point a, Point b, Colour c, Rect clip) {
    clip.left = std::max(clip.left, 0);
    clip.top = std::max(clip.top, 0);
    clip.right = std::min(clip.right, canvas.width() - 1);
    clip.bottom = std::min(clip.bottom, canvas.height() - 1);
    if (clip.left > clip.right || clip.top > clip.bottom) return;
    if (a == b) {
        if (a.x >= clip.left && a.x <= clip.right && a.y >= clip.top && a.y <= clip.bottom)
            canvas.set(a.x, a.y, c);
        return;
    }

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
    const long long first = std::max(major_step > 0 ? lo - major_start : major_start - hi, 0LL);
    const long long last = std::min(major_step > 0 ? hi - major_start : major_start - lo, major);
    if (first > last) return;

    const long long denominator = 2 * major;
    const wide start = 2 * wide(first) * wide(minor) + wide(major);
    long long moved = static_cast<long long>(start / wide(denominator));
    long long remainder = static_cast<long long>(start % wide(denominator));
    for (long long i = first; i <= last; ++i) {
        const long long along = major_start + i * major_step;
        const long long across = minor_start + moved * minor_step;
        const long long x = x_major ? along : across;
        const long long y = x_major ? across : along;
        if (x >= clip.left && x <= clip.right && y >= clip.top && y <= clip.bottom)
            canvas.set(static_cast<int>(x), static_cast<int>(y), c);
        remainder += 2 * minor;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++moved;
        }
    }
}

void draw_line(Canvas& canvas, Point a, Point b, Colour c) {
    draw_line(canvas, a, b, c, Rect{0, 0, canvas.width() - 1, canvas.height() - 1});
}

// Each octant point (x, y) shows at centre + (+-x, +-y) and centre + (+-y, +-x): the walk visits
// only the steps x that put one of those on a column or row of the canvas, starting each run
// from the closed form of the midpoint decision.
void draw_circle(Canvas& canvas, Point centre, int radius, Colour c) {
    if (radius < 0) return;
    const long long r = radius;
    const long long cx = centre.x, cy = centre.y;
    const long long w = canvas.width(), h = canvas.height();
    const auto plot8 = [&](long long x, long long y) {
        for (const auto& [px, py] : {std::pair{x, y}, std::pair{y, x}}) {
            plot(canvas, cx + px, cy + py, c);
            plot(canvas, cx - px, cy + py, c);
            plot(canvas, cx + px, cy - py, c);
            plot(canvas, cx - px, cy - py, c);
        }
    };
    std::array<std::pair<long long, long long>, 4> runs{
        {{-cx, w - 1 - cx}, {cx - (w - 1), cx}, {-cy, h - 1 - cy}, {cy - (h - 1), cy}}};
    std::sort(runs.begin(), runs.end());
    long long walked_to = 0;  // steps before it are done
    for (auto [x, last] : runs) {
        x = std::max(x, walked_to);
        last = std::min(last, r);
        if (x > last) continue;
        walked_to = last + 1;
        long long y = octant_y(r, x);
        // The next midpoint (x + 1, y - 1/2) against the circle, as the walk from (0, r) has it.
        long long d = (x + 1) * (x + 1) - r * r + y * (y - 1);
        for (; x <= last && x <= y; ++x) {
            plot8(x, y);
            if (d < 0) {
                d += 2 * x + 3;
            } else {
                d += 2 * (x - y) + 5;
                --y;
            }
        }
    }
}

// Only the rows the canvas shows are computed, each from the outline's closed form.
void fill_ellipse(Canvas& canvas, Point centre, int xradius, int yradius, Colour fill,
                  Colour outline) {
    const long long rx = std::llabs(xradius), ry = std::llabs(yradius);
    const long long cx = centre.x, cy = centre.y;
    const long long top = std::max(cy - ry, 0LL);
    const long long bottom = std::min(cy + ry, canvas.height() - 1LL);
    if (rx == 0 || ry == 0) {
        for (long long row = top; row <= bottom; ++row)
            span(canvas, cx - rx, cx + rx, row, outline);
        return;
    }
    if (top > bottom || cx + rx < 0 || cx - rx >= canvas.width()) return;
    const EllipseQuadrant quadrant(rx, ry);
    for (long long row = top; row <= bottom; ++row) {
        const long long y = std::llabs(row - cy);
        const long long widest = quadrant.widest(y);
        const long long narrowest = quadrant.narrowest(y);
        span(canvas, cx - widest, cx + widest, row, fill);
        span(canvas, cx + narrowest, cx + widest, row, outline);
        span(canvas, cx - widest, cx - narrowest, row, outline);
    }
}

}  // namespace kit
