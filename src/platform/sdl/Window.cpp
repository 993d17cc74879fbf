/*
 * Opens the game's window and draws finished frames in it, letterboxed to keep the screen's
 * proportions. Show has the textures prepared, then draws the batches in order, sending those
 * below full opacity through an offscreen texture. Three measures are in play: window units for
 * the mouse, output pixels for drawing, and the game's own screen units, which ToScreen gives for
 * touches.
 */
#include "platform/sdl/Window.h"

#include <bit>

namespace {

constexpr int kUsualRefreshRate = 60;
constexpr int kQuadVertices = 4, kQuadIndices = 6;

SDL_Window* OpenWindow(const char* title, Vec2 size) {
    // With no display SDL falls back on drawing to nowhere, and the game would seem to hang.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("cannot open a window: there is no display");
    }
    // The click that brings the window forward counts.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                                          int(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SdlCheck(window, "open a window");
    // Otherwise a held key may open an input method's pop-up.
    SDL_StopTextInput();
    return window;
}

SDL_Renderer* OpenRenderer(SDL_Window* window) {
    // Held by a smart pointer until the end, so that the throw below destroys the renderer; then
    // the caller takes it over.
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
    SdlCheck(renderer != nullptr, "draw in the window");
    // SDL's own rasteriser, all that its dummy driver or a display without GL offers, reads past our
    // textures on screen-sized triangles and brings the game down.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        throw std::runtime_error(
            "cannot draw in the window: SDL offers only its software renderer here, "
            "which fails on the game's drawing");
    }
    return renderer.release();
}

// Rounds the edges and not the size, so that neighbours still meet. Spans 0.4 to 10.6 and 10.6 to
// 20.4 become 0 to 11 and 11 to 20; a rounded width of 10 would take the second to 21.
SDL_Rect ToSdl(const Rect& rect) {
    const int x = int(std::lround(rect.min.x)), y = int(std::lround(rect.min.y));
    return {x, y, int(std::lround(rect.max.x)) - x, int(std::lround(rect.max.y)) - y};
}

SDL_BlendMode ToSdl(Blend blend) {
    switch (blend) {
        case Blend::Additive: return SDL_BLENDMODE_ADD;
        case Blend::Opaque: return SDL_BLENDMODE_NONE;
        case Blend::Alpha: break;
    }
    // Alpha comes here, as would a value outside the enum.
    return SDL_BLENDMODE_BLEND;
}

}  // namespace

// Each step needs the one before: the window needs the video subsystem, the renderer needs the
// window, and the textures need the renderer.
Window::Window(const char* title, Vec2 screenSize)
    : screenSize(screenSize),
      video(SDL_INIT_VIDEO, "open a window"),
      window(OpenWindow(title, screenSize)),
      renderer(OpenRenderer(window.get())),
      textures(*renderer) {}

Vec2 Window::FrameSize() const {
    return Letterbox().Size();
}

// Takes a share of the window, 0 to 1 each way. With a screen of 100 by 50 in an output of 200 by
// 200, the box is 200 by 100 and starts at y = 50, so the middle (0.5, 0.5) becomes pixel (100,
// 50) in the box and (50, 25) on the screen. A touch on the bars lands outside the screen, with y
// below 0 for the upper one.
Vec2 Window::ToScreen(Vec2 share) const {
    const Rect box = Letterbox();
    return (share * OutputSize() - box.min) * (screenSize.x / box.Size().x);
}

Vec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {float(width), float(height)};
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    // SDL gives 0 for an unknown rate, and the zeroed mode covers a failed query too.
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

bool Window::Minimised() const {
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::Show(const DrawList& frame, int sceneLoadCount) {
    // Comes before any drawing: making room for pages may clear the render target, and Draw relies
    // on its page being loaded.
    textures.Prepare(frame, sceneLoadCount);
    SDL_Renderer* out = renderer.get();
    SDL_RenderSetClipRect(out, nullptr);
    SDL_SetRenderDrawColor(out, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(out);
    const SDL_Rect box = ToSdl(Letterbox());
    SDL_RenderSetViewport(out, &box);

    for (const DrawBatch& batch : frame.Batches()) {
        const SDL_Rect clip = ToSdl(batch.clip.value_or(Rect{}));
        // A clip from 10.1 to 10.4 rounds to no width, and the batch is skipped. A batch without a
        // clip also gets an empty rectangle here, but is drawn unclipped.
        if (batch.clip && SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(out, batch.clip ? &clip : nullptr);
        // Six indices and four vertices make a quad, so 12 indices give 8 vertices. The batch's
        // vertices must lie together, starting with the one its first index names, and there must
        // be at least one quad, since both ways of drawing read the first vertex.
        const std::span vertices(&frame.Vertices()[frame.Indices()[batch.firstIndex]],
                                 size_t(batch.indexCount / kQuadIndices * kQuadVertices));
        batch.opacity < 1 ? DrawFaded(frame, batch, vertices) : Draw(frame, batch, vertices);
    }
    // SDL would measure fingers against the viewport, and `ToScreen` expects them against the window.
    SDL_RenderSetViewport(out, nullptr);
    SDL_RenderPresent(out);
}

void Window::OnDeviceReset() {
    textures.Clear();
    scratch.reset();
    // DrawFaded makes a new texture only when it needs a larger side than this, so 0 forces one.
    // The pages are loaded again by the next Show that draws them.
    scratchSide = 0;
}

// Counts vertices from the start of the span, not of the frame, which lets DrawFaded pass its
// shifted copies.
void Window::Draw(const DrawList& frame, const DrawBatch& batch, std::span<const Vertex> vertices) {
    SDL_Texture& texture = textures.Of(*batch.page);
    SDL_SetTextureBlendMode(&texture, ToSdl(batch.blend));
    // SDL checks every vertex that it is given, so it gets only the batch's own. All quads are indexed
    // alike, which lets the list's first indices serve for any run of them.
    const Vertex& first = vertices.front();
    const auto* color = reinterpret_cast<const SDL_Color*>(first.color.data());
    SDL_RenderGeometryRaw(renderer.get(), &texture, &first.position.x, sizeof(Vertex), color, sizeof(Vertex),
                          &first.uv.x, sizeof(Vertex), int(vertices.size()), frame.Indices().data(),
                          batch.indexCount, sizeof(int));
}

// Draws the batch at full strength into a scratch texture, then copies that at the batch's
// opacity, so that overlapping quads fade as one. Two opaque quads faded singly to 0.5 would cover
// 0.75 where they overlap; here they cover 0.5.
void Window::DrawFaded(const DrawList& frame, const DrawBatch& batch, std::span<const Vertex> vertices) {
    SDL_Renderer* out = renderer.get();
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) bounds = bounds.Including(vertex.position);
    const SDL_Rect area = ToSdl(bounds.Grown(1)), part{0, 0, area.w, area.h};
    if (const int side = std::max(area.w, area.h); side > scratchSide) {
        // Rounded up to a power of two and kept for later batches: a side of 300 makes a texture
        // of 512, which then serves anything up to that size.
        scratchSide = int(std::bit_ceil(unsigned(side)));
        scratch.reset(SDL_CreateTexture(out, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, scratchSide,
                                        scratchSide));
    }
    // What was blended onto a clear texture has its alpha multiplied in.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Without a usable scratch texture the batch is still drawn, only not faded.
    if (!scratch || SDL_SetRenderTarget(out, scratch.get()) != 0) return Draw(frame, batch, vertices);

    shifted.assign(vertices.begin(), vertices.end());
    // Moves the corner of the area to the texture's origin.
    for (Vertex& vertex : shifted) vertex.position -= Vec2{float(area.x), float(area.y)};
    SDL_SetRenderDrawColor(out, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    // The texture is shared, so what the last batch left must go first.
    SDL_RenderClear(out);
    // An additive batch adds colour but leaves alpha at 0, so the premultiplied copy covers
    // nothing beneath it and still only adds.
    Draw(frame, batch, shifted);
    // Going back to the window also brings back the viewport and clip that Show had set.
    SDL_SetRenderTarget(out, nullptr);

    const auto share = Uint8(std::lround(batch.opacity * SDL_ALPHA_OPAQUE));
    if (SDL_SetTextureBlendMode(scratch.get(), premultiplied) == 0) {
        // The colours already contain their alpha, so they must be scaled along with it. An
        // opacity of 0.5 gives a share of 128.
        SDL_SetTextureColorMod(scratch.get(), share, share, share);
    } else {
        SDL_SetTextureBlendMode(scratch.get(), SDL_BLENDMODE_BLEND);  // The edges come out a little dark.
    }
    SDL_SetTextureAlphaMod(scratch.get(), share);
    // Copies only the corner that was used, at its own size, so nothing is stretched.
    SDL_RenderCopy(out, scratch.get(), &part, &area);
}

// Never less than 1 each way, so that ToScreen does not divide by a box of no width.
Vec2 Window::OutputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {float(std::max(width, 1)), float(std::max(height, 1))};
}

// The smaller of the two ratios makes the whole screen fit, and the box is centred in what is
// left.
Rect Window::Letterbox() const {
    const Vec2 output = OutputSize();
    return Rect::Around(output / 2, screenSize * std::min(output.x / screenSize.x, output.y / screenSize.y));
}
