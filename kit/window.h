// The SDL window, served by a kit thread that owns every SDL video call: it shows the
// screen's picture when it changed and turns the window's events into the input queue.
#pragma once
#include <string>
#include <vector>

namespace kit::sdl {

struct WindowRequest {
    int width = 0, height = 0;
    std::string title;
    int left = 0, top = 0;
    bool closeflag = true;  // the close box ends the program with status 0
};

// Starts the kit thread and SDL's video in the background, so a caller can do other work
// meanwhile; open_window starts them too.
void start();
// Opens the window and returns once its first frame shows; a program that cannot open one
// ends with one line on standard error and status 1.
void open_window(const WindowRequest& request);
void close_window();
// Icon of windows opened later: 0xAARRGGBB pixels, row by row.
void set_icon(int width, int height, std::vector<unsigned int> argb);
// Scale of windows opened later: 1 to 4, or 0 for the desktop's.
void set_scale(int factor);

}  // namespace kit::sdl
