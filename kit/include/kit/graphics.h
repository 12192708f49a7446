// The drawing kit: a BGI-style interface over a software framebuffer, shown in an
// SDL2 window served by a kit thread. This header is all the programs see of it.
#pragma once

// clang-format off
enum colors {
    BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY,
    DARKGRAY, LIGHTBLUE, LIGHTGREEN, LIGHTCYAN, LIGHTRED, LIGHTMAGENTA, YELLOW, WHITE
};
// clang-format on

// clang-format off
enum font_names {
    DEFAULT_FONT = 0, TRIPLEX_FONT = 1, SMALL_FONT = 2,
    SANS_SERIF_FONT = 3, GOTHIC_FONT = 4, SCRIPT_FONT = 5
};
// clang-format on

enum { HORIZ_DIR = 0, VERT_DIR = 1 };
enum { EMPTY_FILL = 0, SOLID_FILL = 1 };
enum { DETECT = 0 };

constexpr int ALL_WINDOWS = -2;
constexpr int WM_LBUTTONDOWN = 513;
constexpr int WM_LBUTTONDBLCLK = 515;
constexpr int WM_RBUTTONDOWN = 516;
constexpr int WM_MBUTTONDOWN = 519;

// Palette number of an exact palette match, else r + 256 g + 65536 b with bits 24 and 25 set.
int COLOR(int r, int g, int b);
// The 24-bit value r + 256 g + 65536 b of any colour.
int converttorgb(int color);

// Opens a width x height black window at (left, top) of the screen and makes it current.
// Closing it by its close box ends the program with status 0 when closeflag is set.
int initwindow(int width, int height, const char* title = "Windows BGI", int left = 0, int top = 0,
               bool dbflag = false, bool closeflag = true);
// Driver DETECT, mode 2: a 640 x 480 window titled "Windows BGI" at (0, 0). The path is not read.
void initgraph(int* driver, int* mode, const char* path);
void closegraph(int window = ALL_WINDOWS);
// Icon (0xAARRGGBB pixels, row by row) of the windows opened after the call.
void setwindowicon(int width, int height, const unsigned int* argb);
// Shows the windows opened after the call factor times larger (1 to 4); drawing, getmaxx,
// getpixel and mouse positions stay in the window's own pixels. 0 follows the desktop's scale.
void setwindowscale(int factor);
// Whether the windows opened after the call take the keyboard focus, as they do unless told
// otherwise: a window shown beside the console the user types in leaves the focus there (on
// Windows it then never takes it, not even when clicked).
void setwindowfocus(bool take);

int getmaxx();
int getmaxy();

void setcolor(int color);
void setbkcolor(int color);
void setfillstyle(int pattern, int color);
void settextstyle(int font, int direction, int charsize);

void bar(int left, int top, int right, int bottom);  // columns left..right-1, rows top..bottom-1
void rectangle(int left, int top, int right, int bottom);  // outline through the four corners
void line(int x1, int y1, int x2, int y2);
void circle(int x, int y, int radius);
void fillellipse(int x, int y, int xradius, int yradius);
// Text is UTF-8, drawn one character cell each: printable ASCII and the letters kit/letters.h
// names as themselves, any other character (or bytes that make none) as a replacement box.
void outtextxy(int x, int y, const char* text);  // on a box of the background colour
int textwidth(const char* text);                 // in pixels, in the current text style
int textheight(const char* text);
int getpixel(int x, int y);  // 24-bit value, as converttorgb gives

bool ismouseclick(int kind);
void getmouseclick(int kind, int& x, int& y);
int getch();
bool kbhit();
void delay(int ms);
