// bare_window: the least that SDL needs to show a picture, as a yardstick for the game's start and memory.

#include <SDL.h>

int main() {
    constexpr int kWidth = 1280, kHeight = 720;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        SDL_CreateWindowAndRenderer(kWidth, kHeight, 0, &window, &renderer) != 0) {
        SDL_Log("%s", SDL_GetError());
        return 1;
    }
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer,
                   SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1),
                   nullptr, nullptr);
    SDL_RenderPresent(renderer);
    SDL_Quit();
}
