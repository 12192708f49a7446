/*
 * Renders the 64-by-64 icon pixel by pixel. The centre of each pixel is tested against the shapes
 * in a fixed order: outside the rounded tile, grid, crosses, rings. The first shape that matches
 * picks the colour, and a pixel that matches none stays the tile colour.
 */
#include "tictactoe/icon.h"

#include <cmath>

namespace {

constexpr unsigned int transparent = 0x00000000;
constexpr unsigned int tile = 0xFF000080;
constexpr unsigned int grid = 0xFFC0C0C0;
constexpr unsigned int cross = 0xFFFFFF00;
constexpr unsigned int ring = 0xFF00FFFF;

constexpr double margin = 4;
// The cell is (64 - 8) / 3, about 18.67, so the two grid lines sit near 22.67 and 41.33 in each
// direction.
constexpr double cell = (iconSize - 2 * margin) / 3;
constexpr double stroke = 1.8;  // half the width of the marks

bool outsideRoundedTile(double x, double y) {
    constexpr double radius = 10;
    // dx and dy are the distances beyond the square inset by radius. Only a pixel in a corner
    // region can have both nonzero, and it is outside once it lies beyond the quarter circle
    // there.
    const double dx = std::fmax(std::fmax(radius - x, x - (iconSize - radius)), 0);
    const double dy = std::fmax(std::fmax(radius - y, y - (iconSize - radius)), 0);
    return dx * dx + dy * dy > radius * radius;
}

bool onGrid(double x, double y) {
    for (int k = 1; k <= 2; ++k) {
        const double at = margin + k * cell;
        const bool across = std::fabs(y - at) < 1.5 && x > margin && x < iconSize - margin;
        const bool down = std::fabs(x - at) < 1.5 && y > margin && y < iconSize - margin;
        if (across || down) return true;
    }
    return false;
}

// Position relative to the centre of box 1..9, and half the size of a mark in it.
void inBox(int box, double x, double y, double& dx, double& dy) {
    // Boxes run row by row. Box 5 has column 1 and row 1, so its centre is 4 + 1.5 * 18.67 = 32 on
    // both axes.
    dx = x - (margin + ((box - 1) % 3 + 0.5) * cell);
    dy = y - (margin + ((box - 1) / 3 + 0.5) * cell);
}
constexpr double markHalf = cell / 2 - 3;

bool onCross(int box, double x, double y) {
    double dx, dy;
    inBox(box, x, y, dx, dy);
    if (std::fabs(dx) > markHalf || std::fabs(dy) > markHalf) return false;
    // Distance to either diagonal through the box centre, counted only inside the square of half
    // size markHalf.
    return std::fabs(dx - dy) / std::sqrt(2.0) < stroke ||
           std::fabs(dx + dy) / std::sqrt(2.0) < stroke;
}

bool onRing(int box, double x, double y) {
    double dx, dy;
    inBox(box, x, y, dx, dy);
    return std::fabs(std::hypot(dx, dy) - markHalf) < stroke;
}

}  // namespace

std::array<unsigned int, iconSize * iconSize> ticTacToeIcon() {
    std::array<unsigned int, iconSize * iconSize> pixels{};
    for (int row = 0; row < iconSize; ++row) {
        for (int column = 0; column < iconSize; ++column) {
            const double x = column + 0.5;
            const double y = row + 0.5;
            unsigned int colour = tile;
            if (outsideRoundedTile(x, y))
                colour = transparent;
            else if (onGrid(x, y))
                colour = grid;
            else if (onCross(1, x, y) || onCross(9, x, y))
                colour = cross;
            else if (onRing(5, x, y) || onRing(3, x, y))
                colour = ring;
            pixels[row * iconSize + column] = colour;
        }
    }
    return pixels;
}
