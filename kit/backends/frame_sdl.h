// How a picture reaches an SDL window: straight into the window's own surface where SDL gives
// one in a layout it converts to (X11 at 16 and 24 bits), else through a renderer's streaming
// texture (Wayland, which has no such surface, and X11 at 30 bits). Kit thread only.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace kit {

class SdlFrame {
public:
    SdlFrame() = default;
    SdlFrame(const SdlFrame&) = delete;
    SdlFrame& operator=(const SdlFrame&) = delete;
    ~SdlFrame() { detach(); }

    // Chooses the way for a window just made, still hidden (a renderer may make SDL remake
    // it); why the window cannot be drawn in, or nothing.
    std::string attach(SDL_Window* window);
    void detach();
    // Lets go of the renderer's context on this thread, for another to take it up: a context
    // is current on one thread at a time.
    void release_thread();

    // Gets the frame ready for a picture; why there is none, or nothing.
    std::string prepare();
    // Copies the canvas, each pixel as a scale x scale square, into the frame.
    void copy(const Canvas& canvas, int scale);
    // Puts the frame on the screen; why it could not, or nothing.
    std::string show();

private:
    std::string make_texture(int width, int height);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the window's, in the surface's way
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int texture_width_ = 0;
    int texture_height_ = 0;
    std::string texture_error_;             // why the last copy found no texture
    std::vector<std::uint32_t> converted_;  // a frame on its way to a surface of another layout
};

}  // namespace kit
