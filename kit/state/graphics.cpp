/*
 * Implements the BGI-style graphics calls over the kit's shared state. Setting calls only change
 * the Style or the context fields that later windows use. Each drawing call turns the style's
 * colour numbers into pixels first, then draws inside draw_on_screen, which holds the screen lock
 * and marks the picture changed. initwindow fills in the canvas and window record before asking
 * the back end to open. The input calls read the Input queue, and when nothing is there they wait
 * through the back end for a push newer than the count taken before looking.
 */
#include "kit/graphics.h"
#include "kit/clock.h"
#include "kit/letters.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "colours.h"
#include "context.h"
#include "fonts.h"
#include "latin_letters.h"
#include "primitives.h"
#include "text.h"

// The kit's layers below this interface keep their own numbers for what it names.
static_assert(BLACK == kit::palette_black && WHITE == kit::palette_white);
static_assert(DEFAULT_FONT == kit::default_font);
static_assert(EMPTY_FILL == kit::empty_fill && SOLID_FILL == kit::solid_fill);
static_assert(WM_LBUTTONDOWN == kit::press::left && WM_LBUTTONDBLCLK == kit::press::left_double &&
              WM_RBUTTONDOWN == kit::press::right && WM_MBUTTONDOWN == kit::press::middle);

namespace {

constexpr int rgb_flags = 0x03000000;  // bits 24 and 25: "an RGB value, not a palette number"

// How long a poll for input that is not there sleeps at most: a program that polls in a loop
// sleeps until something comes, yet still gets to look at other things now and then.
constexpr std::chrono::milliseconds poll_wait{1000};
// kbhit is for loops that do other work between looks, so it only waits a moment.
constexpr std::chrono::milliseconds key_poll_wait{10};
// The value that Input::wait_for_push treats as no limit.
constexpr auto no_limit = std::chrono::milliseconds::max();

// Window sides are held to this, far beyond any screen, so a wild size cannot exhaust memory.
constexpr int max_side = 16384;

// With the empty pattern a fill paints the background colour; any other pattern paints the fill
// colour.
kit::Colour fill_pixel() {
    const kit::Style& s = kit::style();
    return kit::pixel_of(s.fill_pattern == kit::empty_fill ? s.background : s.fill_colour);
}

kit::Colour drawing_pixel() { return kit::pixel_of(kit::style().colour); }

}  // namespace

// Any open window is closed first. Each side is clamped to 1..max_side, so width 0 becomes 1 and
// 100000 becomes 16384. A null title becomes an empty one. The third argument is ignored. The
// canvas and record are set before the back end opens, so its first frame shows the new blank
// picture.
int initwindow(int width, int height, const char* title, int left, int top, bool, bool closeflag) {
    closegraph(ALL_WINDOWS);
    kit::Context& kit = kit::context();
    kit::WindowRequest request{std::clamp(width, 1, max_side),
                               std::clamp(height, 1, max_side),
                               title != nullptr ? title : "",
                               left,
                               top,
                               closeflag,
                               kit.icon,
                               kit.scale,
                               kit.takes_focus};
    {
        kit::Screen& s = kit.screen;
        std::lock_guard lock(s.mutex);
        s.canvas = kit::Canvas(request.width, request.height);
        s.dirty = true;
        // opened counts up from the previous record, so a test can see how many windows opened
        // since the last reset.
        s.window = {true, request.width, request.height,     left,
                    top,  request.title, s.window.opened + 1, request.takes_focus};
    }
    // The style is reset after the screen lock is released, so each window starts with the default
    // colours, fill and font.
    kit.style = kit::Style{};
    kit::backend().open(request);
    return 0;
}

// Every driver and mode gives the one window of the classic VGA mode.
void initgraph(int*, int*, const char*) { initwindow(640, 480, "Windows BGI", 0, 0); }

// Which window is asked for makes no difference: the one open window is closed.
void closegraph(int) { kit::close_window(); }

void setwindowicon(int width, int height, const unsigned int* argb) {
    if (width <= 0 || height <= 0 || argb == nullptr) return;
    // The icon copies width*height values, computed in size_t so large sides do not overflow int.
    // The caller's array must hold that many values. A bad size or a null pointer keeps the
    // previous icon.
    kit::context().icon = {width, height, {argb, argb + static_cast<std::size_t>(width) * height}};
}

// Stored for windows opened later; the open window is not changed.
void setwindowscale(int factor) { kit::context().scale = factor; }

void setwindowfocus(bool take) { kit::context().takes_focus = take; }

// A colour that equals a palette entry returns that entry's number. Any other colour returns its
// packed RGB value with the rgb_flags bits set, which marks it as RGB rather than a palette
// number.
int COLOR(int r, int g, int b) {
    const kit::Colour wanted = kit::Colour::rgb(r, g, b);
    const int number = kit::palette_number(wanted);
    return number >= 0 ? number : kit::rgb_value(wanted) | rgb_flags;
}

int converttorgb(int color) { return kit::rgb_value(kit::pixel_of(color)); }

// Reads the canvas under the lock because the kit thread shares it. An empty canvas of width 0
// gives -1.
int getmaxx() {
    std::lock_guard lock(kit::screen().mutex);
    return kit::screen().canvas.width() - 1;
}

int getmaxy() {
    std::lock_guard lock(kit::screen().mutex);
    return kit::screen().canvas.height() - 1;
}

void setcolor(int color) { kit::style().colour = color; }

void setbkcolor(int color) { kit::style().background = color; }

void setfillstyle(int pattern, int color) {
    kit::style().fill_pattern = pattern;
    kit::style().fill_colour = color;
}

// Text runs horizontally whatever the direction asks.
void settextstyle(int font, int, int charsize) {
    kit::style().font = font;
    kit::style().size = charsize;
}

void bar(int left, int top, int right, int bottom) {
    // The colour is looked up from the style before draw_on_screen takes the lock; the lambda only
    // draws.
    const kit::Colour c = fill_pixel();
    kit::draw_on_screen([&](kit::Canvas& canvas) {
        kit::fill_rect(canvas, {left, top, right, bottom}, c);
    });
}

void rectangle(int left, int top, int right, int bottom) {
    const kit::Colour c = drawing_pixel();
    kit::draw_on_screen([&](kit::Canvas& canvas) {
        kit::draw_rectangle(canvas, {left, top, right, bottom}, c);
    });
}

void line(int x1, int y1, int x2, int y2) {
    const kit::Colour c = drawing_pixel();
    kit::draw_on_screen([&](kit::Canvas& canvas) {
        kit::draw_line(canvas, {x1, y1}, {x2, y2}, c);
    });
}

void circle(int x, int y, int radius) {
    const kit::Colour c = drawing_pixel();
    kit::draw_on_screen([&](kit::Canvas& canvas) { kit::draw_circle(canvas, {x, y}, radius, c); });
}

void fillellipse(int x, int y, int xradius, int yradius) {
    const kit::Colour fill = fill_pixel();
    // The fill follows the fill pattern and the outline follows the drawing colour, so one call
    // uses both settings.
    const kit::Colour outline = drawing_pixel();
    kit::draw_on_screen([&](kit::Canvas& canvas) {
        kit::fill_ellipse(canvas, {x, y}, xradius, yradius, fill, outline);
    });
}

void outtextxy(int x, int y, const char* text) {
    // A null string draws nothing.
    if (text == nullptr) return;
    const kit::Style& s = kit::style();
    const kit::Font font = kit::font_of(s.font, s.size);
    const kit::Colour foreground = kit::pixel_of(s.colour);
    const kit::Colour background = kit::pixel_of(s.background);
    kit::draw_on_screen([&](kit::Canvas& canvas) {
        kit::draw_text(canvas, {x, y}, text, font, foreground, background);
    });
}

// A null string has width 0.
int textwidth(const char* text) {
    if (text == nullptr) return 0;
    const std::size_t cells = kit::text_cells(text);
    const int width = kit::font_of(kit::style().font, kit::style().size).cell.width;
    // The cell count times the cell width is computed in 64 bits and clamped to INT_MAX. For
    // example, 5 cells of width 8 give 40.
    return static_cast<int>(std::min<unsigned long long>(
        static_cast<unsigned long long>(cells) * width, std::numeric_limits<int>::max()));
}

// The height comes from the font and size alone; the text is not looked at.
int textheight(const char*) {
    return kit::font_of(kit::style().font, kit::style().size).cell.height;
}

int getpixel(int x, int y) {
    std::lock_guard lock(kit::screen().mutex);
    return kit::rgb_value(kit::screen().canvas.at(x, y));
}

// The push count is read before the check. A press that arrives between the check and the wait
// then ends the wait at once, instead of sleeping up to poll_wait.
bool ismouseclick(int kind) {
    kit::Input& in = kit::input();
    const unsigned long long seen = in.pushes();
    if (in.pending(kind)) return true;
    kit::backend().wait_for_input(seen, poll_wait);
    // The result is checked again after the wait, because the push that ended it may have been a
    // key or another kind of press.
    return in.pending(kind);
}

// With no press of that kind pending, both coordinates are -1 and nothing is taken.
void getmouseclick(int kind, int& x, int& y) {
    const std::optional<kit::Point> press = kit::input().take_press(kind);
    x = press ? press->x : -1;
    y = press ? press->y : -1;
}

// The loop repeats because a mouse press also ends the wait without queuing a key. The wait has no
// time limit.
int getch() {
    kit::Input& in = kit::input();
    for (;;) {
        const unsigned long long seen = in.pushes();
        if (const std::optional<int> key = in.take_key()) return *key;
        kit::backend().wait_for_input(seen, no_limit);
    }
}

// Waits only key_poll_wait for a key, and returns false if none came.
bool kbhit() {
    kit::Input& in = kit::input();
    const unsigned long long seen = in.pushes();
    if (in.has_key()) return true;
    kit::backend().wait_for_input(seen, key_poll_wait);
    return in.has_key();
}

void delay(int ms) { kit::backend().delay(ms); }

namespace kit {

// Accepts printable ASCII from space to tilde, and the Latin letters that the font tables know.
bool draws_letter(char32_t code) { return (code >= ' ' && code <= '~') || is_latin_letter(code); }
void sleep(int ms) { backend().sleep(ms); }
void tone(int frequency, int ms) { backend().tone(frequency, ms); }

}  // namespace kit
