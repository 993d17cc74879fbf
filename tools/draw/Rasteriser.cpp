/*
 * Draws a draw list into memory on the processor, batch by batch and in list order, since each
 * batch blends with what is already there. Each quad is cut into rows of pixels; each pixel is
 * mapped back into the quad, which gives its place on the atlas page and its tint, and the result
 * is mixed into the frame. Decoded pages stay in a small cache shared by all calls and not locked,
 * so calls must not overlap.
 */
#include "draw/Rasteriser.h"

#include <SDL_image.h>

#include <list>
#include <memory>
#include <span>

#include "engine/base/InputError.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Quad = std::span<const Vertex, 4>;
/// Red, green, blue and alpha from 0 to 255, worked on together.
using Channels = float __attribute__((vector_size(16)));

// The step from one quad to the next in the index list. Only the first index of each six is read,
// and the quad's four vertices must follow one another from there.
constexpr int kIndicesPerQuad = 6;
constexpr size_t kKeptBytes = 12 << 20;

Channels Widened(Raster::Pixel pixel) {
    return Channels{float(pixel[0]), float(pixel[1]), float(pixel[2]), float(pixel[3])};
}

// The surface borrows the raster's pixels without copying them, so the raster must outlive it and
// its vector must not be resized meanwhile.
Surface SurfaceOver(Raster& raster) {
    return {
        SDL_CreateRGBSurfaceWithFormatFrom(raster.pixels.data(), raster.width, raster.height, 32,
                                           raster.width * int(sizeof(Raster::Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
}

/// Good until the next call. Only the pages drawn last are kept, so that many screenshots take no more memory
/// than one.
const Raster& PixelsOf(const AtlasPage& page) {
    // A list, because its entries stay where they are in memory when others are moved or erased.
    static std::list<std::pair<const AtlasPage*, Raster>> kept;
    if (const auto found = std::ranges::find(kept, &page, [](const auto& entry) { return entry.first; });
        found != kept.end()) {
        // Moves the entry to the front without copying it, which keeps the list ordered from the
        // latest use to the oldest.
        kept.splice(kept.begin(), kept, found);
        return found->second;
    }
    size_t bytes = page.Bytes();
    // The total starts with the new page and grows from the latest entry to the oldest, dropped
    // ones included, so everything past the limit goes. With a new page of 4 MiB and three kept of
    // 4 MiB each, the totals are 8, 12 and 16, and the last is dropped. A page above the limit is
    // still kept, but alone.
    std::erase_if(kept, [&](const auto& entry) { return (bytes += entry.first->Bytes()) > kKeptBytes; });

    const Surface file(IMG_Load(page.file.c_str()), SDL_FreeSurface);
    if (!file) throw InputError(page.file, IMG_GetError());
    Raster raster{file->w, file->h, std::vector<Raster::Pixel>(size_t(file->w) * file->h)};
    // Without this SDL would blend a page that has alpha into the empty raster, rather than copy
    // its pixels and their alpha as they are.
    SDL_SetSurfaceBlendMode(file.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(file.get(), nullptr, SurfaceOver(raster).get(), nullptr);
    return kept.emplace_front(&page, std::move(raster)).second;
}

Channels Sample(const Raster& page, Vec2 uv) {
    // Pixel centres lie at halves, hence the shift. On a page 4 wide, a `uv.x` of 0.5 gives 1.5,
    // an even mix of columns 1 and 2. Past the outermost centres the edge pixel is repeated.
    const float x = std::clamp(uv.x * float(page.width) - 0.5f, 0.f, float(page.width - 1));
    const float y = std::clamp(uv.y * float(page.height) - 0.5f, 0.f, float(page.height - 1));
    const int left = int(x), right = std::min(left + 1, page.width - 1);
    const int top = int(y), bottom = std::min(top + 1, page.height - 1);
    const auto across = [&](int row) {
        return Lerp(Widened(page.At(left, row)), Widened(page.At(right, row)), x - float(left));
    };
    return Lerp(across(top), across(bottom), y - float(top));
}

// Color only: the frame's own alpha is left alone. The added half rounds to the nearest value.
// With 100 behind and a source of 200 at alpha 51, which is a fifth, the result is 80 + 40 = 120.
// Additive keeps all of what is behind, so its sum can pass 255 and is capped.
void Mix(Raster::Pixel& pixel, Channels source, Blend blend) {
    const float alpha = blend == Blend::Opaque ? 1 : source[3] / 255;
    if (alpha <= 0) return;
    const Channels mixed =
        Widened(pixel) * (blend == Blend::Additive ? 1 : 1 - alpha) + source * alpha + 0.5f;
    for (int i = 0; i < 3; ++i) pixel[i] = uint8_t(std::min(mixed[i], 255.f));
}

/// The first pixel whose centre lies at or past `edge`. Quads that share an edge so share out its pixels.
int FirstPixel(float edge, float low, float high) {
    // An edge at 2.5 gives pixel 2, whose centre is right there, and one at 2.6 gives pixel 3.
    // Clamping first also turns an infinite edge into a finite one.
    return int(std::ceil(std::clamp(edge, low, high) - 0.5f));
}

/// Where the quad begins and ends at that height.
std::pair<float, float> SpanAt(Quad quad, float y) {
    // When no edge crosses this height these stay as they are, and after clamping the row begins
    // at the clip's far side and ends at its near side, so nothing is drawn.
    float left = INFINITY, right = -INFINITY;
    for (size_t i = 0; i < quad.size(); ++i) {
        Vec2 upper = quad[i].position, lower = quad[(i + 1) % quad.size()].position;
        if (upper.y > lower.y) std::swap(upper, lower);  // The neighbour must round this edge alike.
        // The upper end belongs to the edge and the lower end does not. Level edges are therefore
        // skipped, and the division below never meets a zero height.
        if (y < upper.y || y >= lower.y) continue;
        const float x = Lerp(upper.x, lower.x, (y - upper.y) / (lower.y - upper.y));
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return {left, right};
}

void Fill(Raster& target, Quad quad, const Raster& page, Blend blend, const Rect& clip) {
    const Vertex &origin = quad[0], &across = quad[1], &up = quad[3];
    // Corners 0, 1 and 3 fix the mapping, and corner 2 only shapes the outline, so texture and
    // tint are right for parallelograms.
    const Affine toScreen{across.position - origin.position, up.position - origin.position, origin.position};
    // A quad squeezed to a line or a point has no inverse; infinite and NaN determinants are
    // turned away here too.
    if (!std::isnormal(toScreen.Determinant())) return;
    const Affine toQuad = toScreen.Inverse(), toPage{across.uv - origin.uv, up.uv - origin.uv, origin.uv};
    const Channels tint = Widened(origin.color) / 255;
    // Stored as the change from the first corner. If alpha is 1 there and 0 at the next corner, a
    // quarter of the way across it is 0.75.
    const Channels tintAcross = Widened(across.color) / 255 - tint, tintUp = Widened(up.color) / 255 - tint;

    const auto [top, bottom] =
        std::minmax({origin.position.y, across.position.y, quad[2].position.y, up.position.y});
    const int endY = FirstPixel(bottom, clip.min.y, clip.max.y);
    for (int y = FirstPixel(top, clip.min.y, clip.max.y); y < endY; ++y) {
        const auto [left, right] = SpanAt(quad, float(y) + 0.5f);
        const int endX = FirstPixel(right, clip.min.x, clip.max.x);
        for (int x = FirstPixel(left, clip.min.x, clip.max.x); x < endX; ++x) {
            const Vec2 at = toQuad.Direction(Vec2{float(x) + 0.5f, float(y) + 0.5f} - origin.position);
            const Channels source = Sample(page, toPage * at) * (tint + tintAcross * at.x + tintUp * at.y);
            Mix(target.pixels[size_t(y) * target.width + x], source, blend);
        }
    }
}

}  // namespace

Raster Rasterise(const DrawList& list) {
    const int width = int(list.ScreenSize().x), height = int(list.ScreenSize().y);
    Raster frame{width, height, std::vector<Raster::Pixel>(size_t(width) * height, {0, 0, 0, 255})};
    const Rect screen{{}, {float(width), float(height)}};
    for (const DrawBatch& batch : list.Batches()) {
        const Raster& page = PixelsOf(*batch.page);
        // `Fill` writes to the frame without a bounds check and relies on this clip to stay inside
        // it.
        const Rect clip = batch.clip.value_or(screen).Within(screen);
        // A faded batch is first drawn at full strength, and the old frame is then laid back over
        // it. Overlapping quads of the batch so fade as one picture instead of showing through
        // each other.
        const std::vector<Raster::Pixel> behind =
            batch.opacity < 1 ? frame.pixels : std::vector<Raster::Pixel>{};
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += kIndicesPerQuad) {
            Fill(frame, Quad(&list.Vertices()[list.Indices()[i]], 4), page, batch.blend, clip);
        }
        for (size_t i = 0; i < behind.size(); ++i) {
            Channels showing = Widened(behind[i]);
            // At opacity 0.25 the old frame returns with a weight of 0.75. Pixels that the batch
            // did not touch mix with themselves and stay the same.
            showing[3] = 255 * (1 - batch.opacity);
            Mix(frame.pixels[i], showing, Blend::Alpha);
        }
    }
    return frame;
}

void SavePng(const DrawList& list, const std::filesystem::path& file) {
    Raster frame = Rasterise(list);
    if (IMG_SavePNG(SurfaceOver(frame).get(), file.c_str()) != 0) throw InputError(file, "cannot be written");
}
