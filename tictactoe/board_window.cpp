/*
 * Draws the board window with the kit's graphics calls: line() paints the border, title,
 * eight-pixel frame and the four grid lines, and the mark and strike functions look up their
 * coordinates in the header's tables by box or line index.
 */
#include "tictactoe/board_window.h"

#include "kit/graphics.h"

namespace Graphics {

void line() {
    setcolor(LIGHTMAGENTA);
    rectangle(10, 10, getmaxx() - 10, getmaxy() - 10);
    settextstyle(SCRIPT_FONT, HORIZ_DIR, 6);
    outtextxy(16, 13, "   TIC TAC TOE");
    show_window(104, 50, 500, 380);
    ::line(104, 155, 500, 155);
    ::line(104, 255, 500, 255);
    ::line(220, 50, 220, 380);
    ::line(350, 50, 350, 380);
}

// Each of the eight nested rectangles moves one pixel inward, and the colour changes at rings 0, 2
// and 5, giving two white, three light-gray and three dark-gray rings.
void show_window(int x_1, int y_1, int x_2, int y_2) {
    for (int k = 0; k < 8; ++k) {
        if (k == 0) setcolor(WHITE);
        if (k == 2) setcolor(LIGHTGRAY);
        if (k == 5) setcolor(DARKGRAY);
        rectangle(x_1 + k, y_1 + k, x_2 - k, y_2 - k);
    }
}

void drawNameCaption(const char* name1, const char* name2) {
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 3);
    setcolor(YELLOW);
    outtextxy(16, 390, name1);
    settextstyle(SCRIPT_FONT, HORIZ_DIR, 6);
    setcolor(LIGHTCYAN);
    outtextxy(180, 390, "  VS ");
    setcolor(YELLOW);
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 3);
    outtextxy(460, 390, name2);
}

void drawCross(int box) {
    const int* c = crossCorners[box - 1];
    ::line(c[0], c[1], c[2], c[3]);
    ::line(c[0], c[3], c[2], c[1]);
}

void drawCircle(int box) {
    circle(circleCentres[box - 1][0], circleCentres[box - 1][1], circleRadius);
}

void drawStrikeLine(int lineIndex) {
    const int* s = strikeLines[lineIndex];
    ::line(s[0], s[1], s[2], s[3]);
}

}  // namespace Graphics
