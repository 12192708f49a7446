// Primitives given coordinates and radii anywhere in the int range: exactly the visible part,
// at once, with no overflow.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "kit_picture.h"
#include "primitives.h"

namespace {

using kit_test::drawn;
using kit_test::ink;
using kit_test::paint;

// A drawing and the picture it must leave on a 6 by 4 canvas; the name becomes the instance's test
// name, so it holds only letters.
struct ShapeCase {
    std::string name;
    std::function<void(kit::Canvas&)> draw;
    std::vector<std::string> expected;
};

class KitExtremeShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// The canvas starts black, so any pixel the drawing must not reach shows as '.' in the expected
// rows.
TEST_P(KitExtremeShapeTest, DrawsExactlyItsVisiblePart) {
    kit::Canvas canvas(6, 4);
    GetParam().draw(canvas);
    EXPECT_EQ(drawn(canvas), GetParam().expected);
}

const std::vector<std::string> blank{"......", "......", "......", "......"};

INSTANTIATE_TEST_SUITE_P(
    KitPrimitives, KitExtremeShapeTest,
    ::testing::Values(
        ShapeCase{"RectangleFarBelow",
                  [](kit::Canvas& c) {
                      kit::draw_rectangle(c, {1, INT_MAX, 4, INT_MAX}, ink);
                  },
                  blank},
        ShapeCase{"RectangleFarAbove",
                  [](kit::Canvas& c) {
                      kit::draw_rectangle(c, {1, INT_MIN, 4, INT_MIN}, ink);
                  },
                  blank},
        ShapeCase{"RectangleFromFarAbove",
                  [](kit::Canvas& c) {
                      // Its top edge is off the canvas, so only the sides in columns 1 and 4 and
                      // the bottom edge at row 2 show.
                      kit::draw_rectangle(c, {1, INT_MIN, 4, 2}, ink);
                  },
                  {".#..#.", ".#..#.", ".####.", "......"}},
        ShapeCase{"RectangleToFarBelowRight",
                  [](kit::Canvas& c) {
                      // Right and bottom edges are off the canvas; the top edge runs from column 2
                      // to the last column, and the left side runs down from row 1.
                      kit::draw_rectangle(c, {2, 1, INT_MAX, INT_MAX}, ink);
                  },
                  {"......", "..####", "..#...", "..#..."}},
        ShapeCase{"RectangleAcrossTheWholeRange",
                  [](kit::Canvas& c) {
                      // Corners given right to left still make a rectangle whose top and bottom
                      // edges, at rows 1 and 2, cross every column; the second rectangle has all
                      // four edges off the canvas and adds nothing.
                      kit::draw_rectangle(c, {INT_MAX, 1, INT_MIN, 2}, ink);
                      kit::draw_rectangle(c, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, ink);
                  },
                  {"......", "######", "######", "......"}},
        ShapeCase{"BarOverTheWholeRange",
                  [](kit::Canvas& c) {
                      // Corners reversed and at the extremes: the canvas lies wholly inside the
                      // bar, so every pixel is painted.
                      kit::fill_rect(c, {INT_MAX, INT_MAX, INT_MIN, INT_MIN}, paint);
                  },
                  {"oooooo", "oooooo", "oooooo", "oooooo"}},
        ShapeCase{"BarFromFarAway",
                  [](kit::Canvas& c) {
                      // The right edge 3 is left out as in any bar, so columns 0 to 2 of rows 2
                      // and 3 are painted.
                      kit::fill_rect(c, {INT_MIN, 2, 3, INT_MAX}, paint);
                  },
                  {"......", "......", "ooo...", "ooo..."}},
        ShapeCase{"CircleWhoseArcCrossesTheCanvas",
                  [](kit::Canvas& c) {
                      // Its rightmost point is at -99997 + 100000 = 3; rows 0 to 3 lie one above
                      // to two below the centre, where the arc moves far less than a pixel, so it
                      // stays in column 3.
                      kit::draw_circle(c, {-99997, 1}, 100000, ink);
                  },
                  {"...#..", "...#..", "...#..", "...#.."}},
        ShapeCase{"CircleOfTheLargestRadiusFarAway",
                  [](kit::Canvas& c) {
                      // Centre plus radius leaves the int range; the leftmost point (0, INT_MAX)
                      // and the topmost (INT_MAX, 0) are both far off the canvas.
                      kit::draw_circle(c, {INT_MAX, INT_MAX}, INT_MAX, ink);
                  },
                  blank},
        ShapeCase{"EllipseWhoseEdgeCrossesTheCanvas",
                  [](kit::Canvas& c) {
                      // The same edge as the circle above, in column 3, with the columns left of
                      // it inside and painted.
                      kit::fill_ellipse(c, {-99997, 1}, 100000, 100000, paint, ink);
                  },
                  {"ooo#..", "ooo#..", "ooo#..", "ooo#.."}},
        ShapeCase{"EllipseOfTheLargestRadiiFarAway",
                  [](kit::Canvas& c) {
                      // Its rightmost point, INT_MIN + INT_MAX = -1, stops one column short of the
                      // canvas.
                      kit::fill_ellipse(c, {INT_MIN, INT_MIN}, INT_MAX, INT_MIN, paint, ink);
                  },
                  blank},
        ShapeCase{"FlatEllipseFromFarAway",
                  [](kit::Canvas& c) {
                      // An x radius of INT_MIN with a y radius of 0 lights all of row 2, so the
                      // line reaches past both sides; being flat, it gets ink only and no paint.
                      kit::fill_ellipse(c, {0, 2}, INT_MIN, 0, paint, ink);
                      // A vertical line whose top end is at INT_MAX - INT_MAX = 0, lighting column
                      // 4 in every row.
                      kit::fill_ellipse(c, {4, INT_MAX}, 0, INT_MAX, paint, ink);
                  },
                  {"....#.", "....#.", "######", "....#."}}),
    [](const auto& info) { return info.param.name; });

void expect_diagonal(kit::Point a, kit::Point b) {
    kit::Canvas canvas(5, 5);
    kit::draw_line(canvas, a, b, ink);
    const std::vector<std::string> diagonal{"#....", ".#...", "..#..", "...#.", "....#"};
    EXPECT_EQ(drawn(canvas), diagonal) << a.x << "," << a.y << " to " << b.x << "," << b.y;
}

// For e of 1.5 billion or more the ends are at least 3 billion apart, beyond INT_MAX, so
// coordinate differences overflow int; INT_MIN to INT_MAX spans 2^32 - 1 on both axes, still a
// slope of exactly 1.
TEST(KitPrimitives, DiagonalWithHugeEndsStaysTheDiagonal) {
    for (const int e : {1500000000, 1600000000, INT_MAX}) {
        expect_diagonal({-e, -e}, {e, e});
        expect_diagonal({e, e}, {-e, -e});
    }
    expect_diagonal({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX});
}

// A line from a - k (b - a) to b + k (b - a) passes through the pixels of a..b exactly (its step
// term grows by whole units per k), and the canvas shows just the box of a..b.
struct ExtendedLineCase {
    kit::Point a, b;
    int k;
};

class KitExtendedLineTest : public ::testing::TestWithParam<ExtendedLineCase> {};

TEST_P(KitExtendedLineTest, LightsThePixelsOfItsShortPiece) {
    const auto [a, b, k] = GetParam();
    // For a = (0, 0), b = (5, 4), k = 429496728: far_a.x = -2147483640 and far_b.x = 2147483645
    // both fit in int, while their difference, 4294967285, is nearly 2^32.
    const kit::Point far_a{a.x - k * (b.x - a.x), a.y - k * (b.y - a.y)};
    const kit::Point far_b{b.x + k * (b.x - a.x), b.y + k * (b.y - a.y)};
    // Each long line is compared with the short piece drawn from the same end, so a choice between
    // two equally near pixels must agree in either direction.
    for (const bool forward : {true, false}) {
        // The canvas just holds the box of a..b, since all coordinates here are at least 0; the
        // long line's pixels outside it are clipped.
        const int width = std::max(a.x, b.x) + 1, height = std::max(a.y, b.y) + 1;
        kit::Canvas short_piece(width, height);
        kit::Canvas long_line(width, height);
        if (forward) {
            kit::draw_line(short_piece, a, b, ink);
            kit::draw_line(long_line, far_a, far_b, ink);
        } else {
            kit::draw_line(short_piece, b, a, ink);
            kit::draw_line(long_line, far_b, far_a, ink);
        }
        EXPECT_EQ(drawn(long_line), drawn(short_piece)) << (forward ? "forward" : "backward");
    }
}

INSTANTIATE_TEST_SUITE_P(KitPrimitives, KitExtendedLineTest,
                         ::testing::Values(ExtendedLineCase{{0, 0}, {5, 4}, 429496728},
                                           ExtendedLineCase{{0, 0}, {4, 5}, 429496728},
                                           ExtendedLineCase{{0, 4}, {5, 0}, 429496728},
                                           ExtendedLineCase{{0, 0}, {6, 1}, 357913940},
                                           ExtendedLineCase{{0, 0}, {2, 1}, 715827881}));

// The textbook midpoint walks, every step from the top of the shape, as the reference: the
// points of one octant of a circle, of one quadrant of an ellipse.
using Points = std::vector<std::pair<long long, long long>>;

// For r = 3 the walk gives (0, 3), (1, 3) and (2, 2), with d at -2, 1 and 2, and y drops after
// each non-negative d. Mirrored eight ways, these points make the radius-3 circle expected of
// draw_circle. The loop stops once x passes y.
Points circle_octant(long long r) {
    Points octant;
    octant.reserve(r);
    long long x = 0, y = r, d = 1 - r;
    for (; x <= y; ++x) {
        octant.emplace_back(x, y);
        if (d < 0) {
            d += 2 * x + 3;
        } else {
            d += 2 * (x - y) + 5;
            --y;
        }
    }
    return octant;
}

// For 40000 by 30000, 4 * rx2 * ry2 alone is 4 * 1.6e9 * 9e8 = 5.76e18, within a factor of two of
// the long long limit of about 9.2e18, so the terms are kept in 128 bits.
__extension__ typedef __int128 wide;

// d is four times the textbook decision value, so the half-pixel midpoints stay integral. Region
// one steps x every time while dx < dy. Region two steps y every time down to 0, so the last point
// lies on the x axis.
Points ellipse_quadrant(long long rx, long long ry) {
    Points quadrant;
    quadrant.reserve(rx + ry + 1);
    const wide rx2 = wide{rx} * rx, ry2 = wide{ry} * ry;
    long long x = 0, y = ry;
    wide dx = 0, dy = 2 * rx2 * y, d = 4 * ry2 - 4 * rx2 * ry + rx2;
    while (dx < dy) {
        quadrant.emplace_back(x, y);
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
    // Four times ry2 (x + 1/2)^2 + rx2 (y - 1)^2 - rx2 ry2: the curve's value at the next midpoint
    // below.
    d = ry2 * (2 * x + 1) * (2 * x + 1) + 4 * rx2 * (y - 1) * (y - 1) - 4 * rx2 * ry2;
    while (y >= 0) {
        quadrant.emplace_back(x, y);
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
    return quadrant;
}

// The points' images far from the canvas are skipped first: the walks are long.
bool near(long long centre, long long offset, int size) {
    // A point's images lie at centre + offset and centre - offset, and it is kept if either falls
    // in 0..size - 1; the sums are in long long, so centres near the int limits do not overflow.
    return (centre + offset >= 0 && centre + offset < size) ||
           (centre - offset >= 0 && centre - offset < size);
}

// Row and columns are clipped to the canvas before the loop, so a span millions wide visits only
// the visible pixels.
void span(kit::Canvas& canvas, kit::Point centre, long long x0, long long x1, long long y,
          kit::Colour c) {
    y += centre.y;
    if (y < 0 || y >= canvas.height()) return;
    for (long long x = std::max(centre.x + x0, 0LL);
         x <= std::min<long long>(centre.x + x1, canvas.width() - 1); ++x)
        canvas.set(static_cast<int>(x), static_cast<int>(y), c);
}

// Each point and its mirror (y, x) cover the two octants beside the diagonal, and the four sign
// choices give all eight; points on an axis or the diagonal are set more than once, in the same
// colour.
void draw_octant(kit::Canvas& canvas, kit::Point centre, const Points& octant) {
    for (const auto& [x, y] : octant)
        for (const auto& [px, py] : {std::pair{x, y}, std::pair{y, x}}) {
            if (!near(centre.x, px, canvas.width()) || !near(centre.y, py, canvas.height()))
                continue;
            for (const long long sx : {-px, px})
                for (const long long sy : {-py, py}) span(canvas, centre, sx, sx, sy, ink);
        }
}

// Each row is filled out to its widest outline point, then the outline goes on top.
void draw_quadrant(kit::Canvas& canvas, kit::Point centre, const Points& quadrant) {
    for (std::size_t i = 0; i < quadrant.size(); ++i) {
        const auto [x, y] = quadrant[i];
        if (!near(centre.y, y, canvas.height())) continue;
        // y never rises along the walk, so a row's points are consecutive and the last one is the
        // widest; only that one spans the fill.
        if (i + 1 < quadrant.size() && quadrant[i + 1].second == y) continue;
        span(canvas, centre, -x, x, -y, paint);
        span(canvas, centre, -x, x, y, paint);
    }
    // The outline goes after the fill, so ink covers paint where they meet.
    for (const auto& [x, y] : quadrant) {
        if (!near(centre.x, x, canvas.width()) || !near(centre.y, y, canvas.height())) continue;
        for (const long long sx : {-x, x})
            for (const long long sy : {-y, y}) span(canvas, centre, sx, sx, sy, ink);
    }
}

struct RoundCase {
    long long rx, ry;
};

class KitHugeRoundShapeTest : public ::testing::TestWithParam<RoundCase> {};

// Canvases around points all along the shape: on its axes, near 45 degrees where the walk
// changes direction, and in every quadrant.
TEST_P(KitHugeRoundShapeTest, MatchesTheTextbookWalkInsideTheCanvas) {
    const auto [rx, ry] = GetParam();
    const bool circle = rx == ry;
    const Points walk = circle ? circle_octant(rx) : ellipse_quadrant(rx, ry);
    for (const int degrees : {0, 30, 44, 45, 46, 60, 90, 135, 200, 300}) {
        const double angle = degrees * std::numbers::pi / 180;
        // The point of the shape at each angle falls near pixel (8, 8), with y growing downwards;
        // for rx = 40003 at 0 degrees, the centre is at x = 8 - 40003 = -39995.
        const kit::Point centre{static_cast<int>(8 - std::lround(rx * std::cos(angle))),
                                static_cast<int>(8 - std::lround(ry * std::sin(angle)))};
        kit::Canvas shape(16, 16);
        kit::Canvas reference(16, 16);
        if (circle) {
            kit::draw_circle(shape, centre, static_cast<int>(rx), ink);
            draw_octant(reference, centre, walk);
        } else {
            kit::fill_ellipse(shape, centre, static_cast<int>(rx), static_cast<int>(ry), paint,
                              ink);
            draw_quadrant(reference, centre, walk);
        }
        EXPECT_EQ(drawn(shape), drawn(reference)) << degrees << " degrees";
    }
}

// Small radii beside radii in the tens of thousands, plus very flat and very tall ellipses, where
// one region of the walk makes up nearly all of it.
INSTANTIATE_TEST_SUITE_P(KitPrimitives, KitHugeRoundShapeTest,
                         ::testing::Values(RoundCase{9, 9}, RoundCase{40003, 40003},
                                           RoundCase{40, 9}, RoundCase{40000, 30000},
                                           RoundCase{40000, 7}, RoundCase{3, 40000}));

}  // namespace
