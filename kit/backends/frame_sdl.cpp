/*
 * Moves the canvas into an SDL window by one of two paths chosen in attach. The first writes into
 * the window surface when a one-pixel SDL_ConvertPixels test shows SDL can convert to its layout.
 * The other uses an accelerated renderer with a streaming texture, and a null renderer_ marks the
 * surface path. Each frame takes prepare, copy and show in that order; copy keeps a texture
 * failure in texture_error_, and show returns it.
 */
#include "frame_sdl.h"

#include <algorithm>

namespace kit {

namespace {

// Whether SDL converts the canvas's pixels to this layout; it does not to a colour map.
bool converts_to(Uint32 format) {
    // The pixel's value does not matter; only whether SDL accepts the target layout does.
    const std::uint32_t pixel = 0;
    std::uint32_t converted = 0;  // room for one pixel of any packed layout
    return SDL_ConvertPixels(1, 1, SDL_PIXELFORMAT_RGB888, &pixel, 4, format, &converted, 4) == 0;
}

std::string sdl_error(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

std::string SdlFrame::attach(SDL_Window* window) {
    // Any earlier renderer goes first, so a second attach starts clean.
    detach();
    window_ = window;
    if (SDL_Surface* surface = SDL_GetWindowSurface(window);
        surface != nullptr && converts_to(surface->format->format))
        return {};
    // Never SDL's software renderer: it draws into the same window surface.
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ == nullptr) return sdl_error("cannot draw in a window on this display");
    return {};
}

void SdlFrame::detach() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);  // and its texture
    renderer_ = nullptr;
    texture_ = nullptr;
    texture_width_ = texture_height_ = 0;
    surface_ = nullptr;
    window_ = nullptr;
}

void SdlFrame::release_thread() {
    if (renderer_ != nullptr) SDL_GL_MakeCurrent(window_, nullptr);
}

std::string SdlFrame::prepare() {
    // The renderer path fetches nothing here; copy makes or resizes the texture.
    if (renderer_ != nullptr) return {};
    // The surface changes with the window's size.
    surface_ = SDL_GetWindowSurface(window_);
    return surface_ != nullptr ? std::string() : sdl_error("cannot draw in the window");
}

std::string SdlFrame::make_texture(int width, int height) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    texture_width_ = texture_ != nullptr ? width : 0;
    texture_height_ = texture_ != nullptr ? height : 0;
    return texture_ != nullptr ? std::string() : sdl_error("cannot make the window's picture");
}

void SdlFrame::copy(const Canvas& canvas, int scale) {
    if (renderer_ != nullptr) {
        const int width = canvas.width() * scale, height = canvas.height() * scale;
        // The texture is remade only when the scaled size changes; for example, a 320x200 canvas
        // at scale 3 needs 960x600.
        if (width != texture_width_ || height != texture_height_) {
            texture_error_ = make_texture(width, height);
            if (!texture_error_.empty()) return;
        }
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) {
            texture_error_ = sdl_error("cannot draw in the window's picture");
            return;
        }
        // The pitch is in bytes; dividing by 4 gives the row stride in 32-bit pixels, which may
        // exceed the width.
        copy_scaled(canvas, {static_cast<std::uint32_t*>(pixels), width, height, pitch / 4}, scale);
        SDL_UnlockTexture(texture_);
        return;
    }
    // Needs the surface from a successful prepare; copy does not check it for null.
    SDL_Surface* surface = surface_;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    if (surface->format->format == SDL_PIXELFORMAT_RGB888) {
        copy_scaled(canvas,
                    {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h,
                     surface->pitch / 4},
                    scale);
    } else {
        // Pixels of another layout: scaled as the canvas holds them, then converted.
        const int width = std::min(canvas.width(), surface->w / scale) * scale;
        const int height = std::min(canvas.height(), surface->h / scale) * scale;
        converted_.resize(static_cast<std::size_t>(width) * height);
        copy_scaled(canvas, {converted_.data(), width, height, width}, scale);
        // A zero size leaves converted_ empty, so the conversion is skipped.
        if (width > 0 && height > 0)
            SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, converted_.data(), width * 4,
                              surface->format->format, surface->pixels, surface->pitch);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

std::string SdlFrame::show() {
    if (renderer_ == nullptr)
        return SDL_UpdateWindowSurface(window_) == 0 ? std::string()
                                                     : sdl_error("cannot show the window");
    if (!texture_error_.empty()) return texture_error_;
    // The texture goes to the top left at its own size, not stretched; the black clear fills any
    // part of the window beyond it.
    const SDL_Rect picture{0, 0, texture_width_, texture_height_};
    if (SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255) != 0 || SDL_RenderClear(renderer_) != 0 ||
        SDL_RenderCopy(renderer_, texture_, nullptr, &picture) != 0)
        return sdl_error("cannot show the window");
    SDL_RenderPresent(renderer_);
    return {};
}

}  // namespace kit
