#include "platform/sdl/Textures.h"

#include <SDL_image.h>
#include <malloc.h>

#include <utility>

#include "engine/base/InputError.h"

namespace {

/// Long enough for a new scene to come out from behind its cover and draw what it shares with the old one.
constexpr int kFramesBeforeSweep = 120;
constexpr int kLargeAllocation = 256 << 10;

}  // namespace

Textures::Textures(SDL_Renderer& renderer) : renderer(renderer) {
    // Left to itself, malloc keeps the megabytes that decoding a page needed for a moment.
    mallopt(M_MMAP_THRESHOLD, kLargeAllocation);
}

SDL_Texture& Textures::Use(const AtlasPage& page) {
    if (page.id >= std::ssize(pages)) pages.resize(page.id + 1);
    Page& loaded = pages[page.id];
    if (!loaded.texture) {
        loaded.texture.reset(IMG_LoadTexture(&renderer, page.file.c_str()));
        if (!loaded.texture) throw InputError(page.file, IMG_GetError());
        SDL_SetTextureScaleMode(loaded.texture.get(), SDL_ScaleModeLinear);
    }
    loaded.used = true;
    return *loaded.texture;
}

void Textures::EndFrame(int sceneLoadCount) {
    if (std::exchange(scene, sceneLoadCount) != sceneLoadCount) {
        for (Page& page : pages) page.used = false;
        framesToSweep = kFramesBeforeSweep;
    } else if (framesToSweep > 0 && --framesToSweep == 0) {
        for (Page& page : pages) {
            if (!page.used) page.texture.reset();
        }
    }
}
