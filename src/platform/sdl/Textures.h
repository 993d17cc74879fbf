// The atlas pages that are in the graphics card's memory.
#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "platform/sdl/Sdl.h"

class Textures {
public:
    explicit Textures(SDL_Renderer& renderer);

    /// Loads the pages that the frame draws. To make room it drops those longest out of sight, and a while
    /// after the scene has changed, all that the new scene has not drawn. Throws `InputError`.
    void Prepare(const DrawList& frame, int sceneLoadCount);
    /// For a page of the prepared frame.
    SDL_Texture& Of(const AtlasPage& page) const { return *pages[page.id].texture; }
    /// The graphics device was reset, and its memory is gone.
    void Clear() { pages.clear(); }

private:
    struct Page {
        SdlPointer<SDL_Texture, SDL_DestroyTexture> texture;
        size_t bytes = 0;
        int64_t drawnAt = 0;
    };

    void MakeRoom();

    SDL_Renderer& renderer;
    std::vector<Page> pages;                // By id.
    std::vector<const AtlasPage*> missing;  // From the frame being prepared.
    int64_t now = 0, sceneBegan = 0;        // In frames.
    int scene = 0;
};
