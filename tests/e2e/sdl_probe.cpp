// A plain SDL2 client for checking the end-to-end harness itself: a window of the given title
// and size, filled with one colour through a renderer (the path SDL supports on every video
// driver), which reports on standard output the clicks and keys it receives and ends with
// status 0 when asked to close.
//     sdl_probe TITLE WIDTH HEIGHT RRGGBB
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: sdl_probe TITLE WIDTH HEIGHT RRGGBB\n");
        return 2;
    }
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    const unsigned long rgb = std::strtoul(argv[4], nullptr, 16);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "sdl_probe: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow(argv[1], 0, 0, width, height, 0);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "sdl_probe: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("video driver %s\n", SDL_GetCurrentVideoDriver());
    std::fflush(stdout);
    const auto draw = [&] {
        SDL_SetRenderDrawColor(renderer, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 0xFF);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    };
    draw();
    SDL_StartTextInput();
    for (SDL_Event e; SDL_WaitEvent(&e) != 0 && e.type != SDL_QUIT;) {
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            std::printf("button %d at %d %d\n", e.button.button, e.button.x, e.button.y);
        } else if (e.type == SDL_TEXTINPUT) {
            std::printf("text %s\n", e.text.text);
        } else if (e.type == SDL_KEYDOWN) {
            std::printf("key %s\n", SDL_GetKeyName(e.key.keysym.sym));
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            draw();
        }
        std::fflush(stdout);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
