#include "platform/sdl/Textures.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

#include "platform/sdl/PageLoader.h"

namespace {

/// Long enough for a new scene to come out from behind its cover and draw what it shares with the old one.
constexpr int kFramesBeforeSweep = 120;
constexpr int kLargeAllocation = 256 << 10;
/// Only a frame that needs more by itself goes over it.
constexpr size_t kBudget = 32 << 20;

/// A driver keeps a dropped texture until it is done with the frames that drew it. Reading waits for that.
void AwaitDriver(SDL_Renderer& renderer) {
    constexpr SDL_Rect kCorner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderClear(&renderer);
    SDL_RenderReadPixels(&renderer, &kCorner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

}  // namespace

Textures::Textures(SDL_Renderer& renderer) : renderer(renderer) {
    // Left to itself, malloc keeps the memory of a dropped page, where a software driver holds textures.
    mallopt(M_MMAP_THRESHOLD, kLargeAllocation);
}

void Textures::Prepare(const DrawList& frame, int sceneLoadCount) {
    ++now;
    missing.clear();
    for (const DrawBatch& batch : frame.Batches()) {
        if (batch.page->id >= std::ssize(pages)) pages.resize(batch.page->id + 1);
        Page& page = pages[batch.page->id];
        page.bytes = batch.page->Bytes();
        if (std::exchange(page.drawnAt, now) != now && !page.texture) missing.push_back(batch.page);
    }
    if (std::exchange(scene, sceneLoadCount) != sceneLoadCount) {
        sceneBegan = now;
        malloc_trim(0);  // What the old scene took, and what building the new one needed for a moment.
    }
    for (Page& page : pages) {
        if (now == sceneBegan + kFramesBeforeSweep && page.drawnAt < sceneBegan) page.texture.reset();
    }
    if (missing.empty()) return;
    MakeRoom();
    for (const AtlasPage* page : missing) pages[page->id].texture = LoadPage(renderer, *page);
}

void Textures::MakeRoom() {
    size_t bytes = 0;
    std::vector<Page*> idle;
    for (Page& page : pages) {
        if (page.texture || page.drawnAt == now) bytes += page.bytes;
        if (page.texture && page.drawnAt < now) idle.push_back(&page);
    }
    std::ranges::sort(idle, {}, &Page::drawnAt);
    bool dropped = false;
    for (Page* page : idle) {
        if (bytes <= kBudget) break;
        bytes -= page->bytes;
        page->texture.reset();
        dropped = true;
    }
    if (dropped) AwaitDriver(renderer);
}
