// The floor for the phone book's start-up: a bare SDL2 program that opens the phone book's
// window, fills it once with the menu's background colour and waits for its close box.
#include <SDL2/SDL.h>

#include <cstdio>

int main() {
    // As the phone book presents: through the window surface, without the GL stack.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("PHONE BOOK", 0, 0, 1000, 700, 0);
    if (window == nullptr) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    // Where there is no window surface (Wayland), through a renderer, as the phone book then.
    if (SDL_Surface* surface = SDL_GetWindowSurface(window); surface != nullptr) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 128));  // BLUE
        SDL_UpdateWindowSurface(window);
    } else if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
               renderer != nullptr) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 128, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    } else {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    for (SDL_Event e; SDL_WaitEvent(&e) != 0 && e.type != SDL_QUIT;) {
    }
    SDL_Quit();
}
