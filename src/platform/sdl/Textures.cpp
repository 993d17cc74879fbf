#include "platform/sdl/Textures.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <utility>

#include "engine/base/InputError.h"

namespace {

/// Long enough for a new scene to come out from behind its cover and draw what it shares with the old one.
constexpr int kFramesBeforeSweep = 120;
constexpr int kLargeAllocation = 256 << 10;
constexpr size_t kBudget = 30 << 20;
/// Smaller pages come and go with every enemy, and are not worth loading twice.
constexpr size_t kLargePage = 4 << 20;
constexpr size_t kBytesPerPixel = 4;

}  // namespace

Textures::Textures(SDL_Renderer& renderer) : renderer(renderer) {
    // Left to itself, malloc keeps the megabytes that decoding a page needed for a moment.
    mallopt(M_MMAP_THRESHOLD, kLargeAllocation);
}

SDL_Texture& Textures::Use(const AtlasPage& page) {
    if (page.id >= std::ssize(pages)) pages.resize(page.id + 1);
    Page& loaded = pages[page.id];
    if (!loaded.texture) {
        loaded.bytes = size_t(page.width) * size_t(page.height) * kBytesPerPixel;
        MakeRoomFor(loaded.bytes);
        loaded.texture.reset(IMG_LoadTexture(&renderer, page.file.c_str()));
        if (!loaded.texture) throw InputError(page.file, IMG_GetError());
        SDL_SetTextureScaleMode(loaded.texture.get(), SDL_ScaleModeLinear);
    }
    loaded.used = true;
    loaded.drawnAt = frame;
    return *loaded.texture;
}

void Textures::MakeRoomFor(size_t bytes) {
    std::vector<Page*> idle;
    for (Page& page : pages) {
        if (!page.texture) continue;
        bytes += page.bytes;
        // What the last frame drew may still be to come in this one.
        if (page.bytes >= kLargePage && page.drawnAt < frame - 1) idle.push_back(&page);
    }
    std::ranges::sort(idle, {}, &Page::drawnAt);
    for (Page* page : idle) {
        if (bytes <= kBudget) break;
        bytes -= page->bytes;
        page->texture.reset();
    }
}

void Textures::EndFrame(int sceneLoadCount) {
    ++frame;
    if (std::exchange(scene, sceneLoadCount) != sceneLoadCount) {
        for (Page& page : pages) page.used = false;
        framesToSweep = kFramesBeforeSweep;
    } else if (framesToSweep > 0 && --framesToSweep == 0) {
        for (Page& page : pages) {
            if (!page.used) page.texture.reset();
        }
    }
}
