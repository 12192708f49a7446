// The board window: frame, grid, name caption, marks and strike lines.
#pragma once

// The game's own drawing, in a namespace of its own: its line() draws the whole board and is
// not the kit's line.
namespace Graphics {

// Corners x1, y1, x2, y2 of the cross in each box (index box - 1): the first stroke joins
// (x1, y1) and (x2, y2), the second (x1, y2) and (x2, y1).
constexpr int crossCorners[9][4] = {
    {135, 80, 175, 140},  {255, 80, 295, 140},  {400, 80, 445, 140},
    {135, 175, 175, 235}, {245, 175, 315, 235}, {400, 175, 445, 235},
    {135, 275, 175, 345}, {260, 275, 300, 345}, {380, 275, 420, 345},
};
// Centre x, y of the circle in each box.
constexpr int circleCentres[9][2] = {
    {155, 105}, {280, 105}, {410, 105}, {155, 210}, {280, 210},
    {410, 210}, {155, 320}, {280, 320}, {410, 320},
};
constexpr int circleRadius = 35;
// From x, y to x, y; one per line, in the order the lines are tested.
constexpr int strikeLines[8][4] = {
    {104, 100, 500, 100}, {170, 50, 170, 380}, {104, 50, 515, 370}, {290, 50, 290, 380},
    {104, 200, 500, 200}, {500, 70, 125, 385}, {425, 60, 425, 370}, {104, 300, 500, 300},
};

// Border, title, frame and grid; drawn again every turn on top of what is there.
void line();
// An eight-pixel frame inward from the rectangle; leaves the colour at DARKGRAY.
void show_window(int x_1, int y_1, int x_2, int y_2);
// The players' names under the grid, right after the window has opened.
void drawNameCaption(const char* name1, const char* name2);
// Marks and strike lines in the current colour.
void drawCross(int box);
void drawCircle(int box);
void drawStrikeLine(int lineIndex);

}  // namespace Graphics
