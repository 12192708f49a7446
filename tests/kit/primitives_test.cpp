/*
 * Checks each drawing primitive by comparing the picture of a small canvas with expected rows,
 * where '.' is black, '#' is ink and 'o' is paint. Every test draws on fresh canvases, so only the
 * calls under test set pixels. The cases pin down edge rules: a bar leaves out its right column
 * and bottom row, while a rectangle outline includes them. They also fix the pixels of lines,
 * circles and ellipses, and how shapes are clipped at or far past the canvas edges.
 */
#include "primitives.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_picture.h"

namespace {

using kit_test::drawn;
using kit_test::ink;
using kit_test::paint;

// {1, 1, 5, 4} paints columns 1 to 4 and rows 1 to 3; the right edge 5 and the bottom edge 4 stay
// black.
TEST(KitPrimitives, FillRectLeavesOutItsRightColumnAndBottomRow) {
    kit::Canvas canvas(8, 6);
    kit::fill_rect(canvas, {1, 1, 5, 4}, ink);
    EXPECT_EQ(drawn(canvas), (std::vector<std::string>{
                                 "........",
                                 ".####...",
                                 ".####...",
                                 ".####...",
                                 "........",
                                 "........",
                             }));
}

TEST(KitPrimitives, FillRectTakesItsEdgesInEitherOrderAndIsEmptyWhenFlat) {
    kit::Canvas swapped(8, 6);
    kit::fill_rect(swapped, {5, 4, 1, 1}, ink);
    kit::Canvas straight(8, 6);
    kit::fill_rect(straight, {1, 1, 5, 4}, ink);
    EXPECT_EQ(drawn(swapped), drawn(straight));

    kit::Canvas flat(8, 6);
    // Zero width (x from 2 to 2), then zero height (y from 2 to 2): neither sets a pixel.
    kit::fill_rect(flat, {2, 2, 2, 5}, ink);
    kit::fill_rect(flat, {2, 2, 6, 2}, ink);
    EXPECT_EQ(drawn(flat), drawn(kit::Canvas(8, 6)));
}

TEST(KitPrimitives, RectangleRunsThroughAllFourCorners) {
    kit::Canvas canvas(8, 6);
    // Unlike fill_rect, the outline includes its far edges, so column 6 and row 4 are drawn.
    kit::draw_rectangle(canvas, {1, 1, 6, 4}, ink);
    EXPECT_EQ(drawn(canvas), (std::vector<std::string>{
                                 "........",
                                 ".######.",
                                 ".#....#.",
                                 ".#....#.",
                                 ".######.",
                                 "........",
                             }));
}

struct LineCase {
    kit::Point a, b;
    std::vector<std::string> expected;
};

class KitLineTest : public ::testing::TestWithParam<LineCase> {};

// Each line is drawn both ways on its own canvas and both must match, so which end comes first
// never changes the pixels chosen.
TEST_P(KitLineTest, DrawsTheBresenhamPixelsInBothDirections) {
    const LineCase& c = GetParam();
    kit::Canvas forward(7, 7);
    kit::draw_line(forward, c.a, c.b, ink);
    EXPECT_EQ(drawn(forward), c.expected);
    kit::Canvas backward(7, 7);
    kit::draw_line(backward, c.b, c.a, ink);
    EXPECT_EQ(drawn(backward), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    KitPrimitives, KitLineTest,
    ::testing::Values(
        LineCase{{0, 0},
                 {5, 2},
                 {"##.....", "..##...", "....##.", ".......", ".......", ".......", "......."}},
        LineCase{{1, 0},
                 {3, 6},
                 {".#.....", ".#.....", "..#....", "..#....", "..#....", "...#...", "...#..."}},
        LineCase{{0, 6},
                 {6, 0},
                 {"......#", ".....#.", "....#..", "...#...", "..#....", ".#.....", "#......"}},
        LineCase{{1, 3},
                 {5, 3},
                 {".......", ".......", ".......", ".#####.", ".......", ".......", "......."}},
        LineCase{{2, 2},
                 {2, 2},
                 {".......", ".......", "..#....", ".......", ".......", ".......", "......."}}));

TEST(KitPrimitives, LineWithFarAwayEndsIsClippedWithoutWalkingToThem) {
    kit::Canvas canvas(5, 3);
    // The ends differ by 4 billion, more than the int range, yet row 1 must be lit across the
    // whole canvas.
    kit::draw_line(canvas, {-2000000000, 1}, {2000000000, 1}, ink);
    EXPECT_EQ(drawn(canvas), (std::vector<std::string>{".....", "#####", "....."}));
}

TEST(KitPrimitives, LineIsClippedToTheGivenRectangle) {
    kit::Canvas canvas(7, 3);
    // The last argument clips to columns 2 to 4 and rows 0 to 2, both edges included, so three
    // pixels of the row remain.
    kit::draw_line(canvas, {0, 1}, {6, 1}, ink, {2, 0, 4, 2});
    EXPECT_EQ(drawn(canvas), (std::vector<std::string>{".......", "..###..", "......."}));
}

TEST(KitPrimitives, CircleIsTheMidpointOutline) {
    kit::Canvas canvas(9, 9);
    kit::draw_circle(canvas, {4, 4}, 3, ink);
    EXPECT_EQ(drawn(canvas), (std::vector<std::string>{
                                 ".........",
                                 "...###...",
                                 "..#...#..",
                                 ".#.....#.",
                                 ".#.....#.",
                                 ".#.....#.",
                                 "..#...#..",
                                 "...###...",
                                 ".........",
                             }));
}

TEST(KitPrimitives, CircleOfRadiusZeroIsOnePixel) {
    kit::Canvas canvas(3, 3);
    kit::draw_circle(canvas, {1, 1}, 0, ink);
    EXPECT_EQ(drawn(canvas), (std::vector<std::string>{"...", ".#.", "..."}));
}

TEST(KitPrimitives, FilledEllipseIsFilledInsideItsOutline) {
    kit::Canvas canvas(11, 7);
    // With x radius 4 and y radius 2, the outline reaches columns 1 and 9 on the centre row and
    // rows 1 and 5 above and below, with paint only strictly inside.
    kit::fill_ellipse(canvas, {5, 3}, 4, 2, paint, ink);
    EXPECT_EQ(drawn(canvas), (std::vector<std::string>{
                                 "...........",
                                 "...#####...",
                                 "..#ooooo#..",
                                 ".#ooooooo#.",
                                 "..#ooooo#..",
                                 "...#####...",
                                 "...........",
                             }));
}

TEST(KitPrimitives, FlatEllipseIsALine) {
    kit::Canvas canvas(7, 3);
    // A y radius of 0 leaves no inside, so only ink shows, from column 1 to 5.
    kit::fill_ellipse(canvas, {3, 1}, 2, 0, paint, ink);
    EXPECT_EQ(drawn(canvas), (std::vector<std::string>{".......", ".#####.", "......."}));
}

TEST(KitPrimitives, EverythingIsClippedAtTheCanvasEdges) {
    kit::Canvas canvas(6, 4);
    kit::fill_rect(canvas, {-3, -3, 2, 2}, paint);
    kit::draw_rectangle(canvas, {3, 1, 9, 9}, ink);
    // The radius-1 circle lights (5, 2) and (4, 3); its other two pixels fall off the canvas.
    kit::draw_circle(canvas, {5, 3}, 1, ink);
    EXPECT_EQ(drawn(canvas), (std::vector<std::string>{
                                 "oo....",
                                 "oo.###",
                                 "...#.#",
                                 "...##.",
                             }));
}

TEST(KitPrimitives, ShapesFarOutsideOrHugeDrawOnlyWhatTouchesTheCanvas) {
    kit::Canvas canvas(6, 4);
    // The bar paints every pixel first and the later outlines overwrite it; the ellipse and all
    // the rectangle's edges lie off the canvas, so only column 0 changes.
    kit::fill_rect(canvas, {-2000000000, -2000000000, 2000000000, 2000000000}, paint);
    kit::fill_ellipse(canvas, {2000000000, 2000000000}, 2000000000, 2000000000, paint, ink);
    kit::draw_circle(canvas, {-2000000000, 0}, 2000000000, ink);  // its rightmost arc
    kit::draw_rectangle(canvas, {-2000000000, -2000000000, 2000000000, 2000000000}, ink);
    EXPECT_EQ(drawn(canvas), (std::vector<std::string>{"#ooooo", "#ooooo", "#ooooo", "#ooooo"}));
}

}  // namespace
