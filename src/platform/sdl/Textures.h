// The atlas pages that are in the graphics card's memory.
#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "platform/sdl/Sdl.h"

class Textures {
public:
    explicit Textures(SDL_Renderer& renderer);

    /// Loads the page when it is first drawn. Throws `InputError`.
    SDL_Texture& Use(const AtlasPage& page);
    /// A while after the scene has changed, drops the pages that the new scene has not drawn.
    void EndFrame(int sceneLoadCount);
    /// The graphics device was reset, and its memory is gone.
    void Clear() { pages.clear(); }

private:
    struct Page {
        SdlPointer<SDL_Texture, SDL_DestroyTexture> texture;
        bool used = false;  // In this scene.
        size_t bytes = 0;
        int64_t drawnAt = 0;  // The frame.
    };

    /// Over the budget, drops the large pages that have been out of sight the longest.
    void MakeRoomFor(size_t bytes);

    SDL_Renderer& renderer;
    std::vector<Page> pages;  // By id.
    int scene = 0, framesToSweep = 0;
    int64_t frame = 0;
};
