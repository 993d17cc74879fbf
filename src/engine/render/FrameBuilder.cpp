/*
 * Records where renderers stand after a tick, then builds frames that draw them between that
 * capture and the one before. Both steps rely on capturedAt: a renderer whose own number differs
 * from it is drawn where it stands now. Build fills the world list, trims it into the final list
 * and lays the canvases on top. Lag is how far to go back towards the earlier capture, from 0 for
 * the present to 1.
 */
#include "engine/render/FrameBuilder.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraShaker.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/Screen.h"
#include "engine/render/Visibility.h"
#include "engine/ui/Canvases.h"

namespace {

// A move of more than this in one tick is a teleport.
constexpr float kWorldJump = 2, kCanvasJump = 400;

/// Maps an area whose y points up onto the screen.
Affine OntoScreen(const Rect& area, Vec2 pixels) {
    // For an area from (-8, -4.5) to (8, 4.5) on 1600 by 900 pixels, the scale is (100, -100) and
    // the origin (800, 450), so the area's top left lands on (0, 0).
    const Vec2 scale{pixels.x / area.Size().x, -pixels.y / area.Size().y};
    return Affine::From(-Vec2{area.min.x, area.max.y} * scale, 0, scale);
}

}  // namespace

void FrameBuilder::Capture() {
    capturedAt = Time::Tick();
    eye.Take(Camera::View().Centre());
    // What comes into view in the next tick needs a place from this one to be drawn from, so the
    // margin is as wide as the largest move that is smoothed.
    Visibility::Get().Collect(Camera::View().Grown(kWorldJump), seen);
    for (Renderer* renderer : seen) Capture(*renderer, renderer->Object().World());
    Canvases::Get().ForEachRenderer(
        [this](Renderer& renderer, const Affine& toCanvas, const std::optional<Rect>&) {
            Capture(renderer, toCanvas * renderer.Object().World());
        });
}

void FrameBuilder::Capture(Renderer& renderer, const Affine& placement) const {
    // What was not there a tick ago has nowhere to come from, so it is taken twice.
    const int takes = std::exchange(renderer.capturedAt, capturedAt) == capturedAt - 1 ? 1 : 2;
    for (int i = 0; i < takes; ++i) {
        renderer.placement.Take(placement);
        renderer.OnCapture();
    }
}

const DrawList& FrameBuilder::Build(Vec2 pixels, float blend) {
    const float lag = capturedAt == Time::Tick() ? 1 - blend : 0;
    world.Begin(pixels);
    if (const Ref<Camera> camera = Camera::Main(); camera && camera->background != kBlack) {
        world.AddPart(Picture::White(), DrawList::kWhole, {{}, pixels}, {}, camera->background,
                      Blend::Opaque);
    }
    DrawWorld(pixels, lag);
    // Canvases are drawn after the trim because they set clips, and the trimmer takes a frame
    // without any.
    list.Begin(pixels);
    trimmer.Trim(world, list);
    DrawCanvases(pixels, lag);
    return list;
}

Affine FrameBuilder::Placement(const Renderer& renderer, const Affine& placement, float lag,
                               float jump) const {
    const Affine& before = renderer.placement.before;
    const bool continuous =
        renderer.capturedAt == capturedAt && Distance(before.origin, placement.origin) <= jump;
    if (lag == 0 || !continuous) return placement;
    // At a lag of 0.25, something that went from 8 to 10 is drawn at 9.5.
    const Vec2 origin = Lerp(placement.origin, before.origin, lag);
    // Turning about is not smoothed either: halfway it would be flat.
    if (Dot(before.xAxis, placement.xAxis) < 0 || Dot(before.yAxis, placement.yAxis) < 0)
        return {placement.xAxis, placement.yAxis, origin};
    return {Lerp(placement.xAxis, before.xAxis, lag), Lerp(placement.yAxis, before.yAxis, lag), origin};
}

Vec2 FrameBuilder::Eye(float lag) const {
    Vec2 centre = Camera::View().Centre();
    if (Distance(eye.before, centre) <= kWorldJump) centre = Lerp(centre, eye.before, lag);
    // The shake is added after the smoothing, so it is not blended between ticks itself.
    const Ref<Camera> camera = Camera::Main();
    const auto* shaker = camera ? camera->Object().Get<CameraShaker>() : nullptr;
    if (!shaker || shaker->Offset() == Vec2{}) return centre;
    const auto* follower = camera->Object().Get<FollowCamera>();
    return follower ? follower->Confined(centre + shaker->Offset()) : centre + shaker->Offset();
}

void FrameBuilder::DrawWorld(Vec2 pixels, float lag) {
    const Rect view = Rect::Around(Eye(lag), Screen::ViewSize());
    const Affine worldToScreen = OntoScreen(view, pixels);
    Visibility::Get().Collect(view.Grown(0.5f), seen);
    // The sort is not stable, so the serial settles equal orders; otherwise overlapping pictures
    // of one order could swap places from frame to frame.
    std::ranges::sort(
        seen, {}, [](const Renderer* renderer) { return std::pair(renderer->order, renderer->Serial()); });
    for (const Renderer* renderer : seen) {
        const Affine placement = Placement(*renderer, renderer->Object().World(), lag, kWorldJump);
        renderer->Draw({world, worldToScreen * placement, worldToScreen, 1 / kPixelsPerUnit,
                        renderer->capturedAt == capturedAt ? lag : 0});
    }
}

void FrameBuilder::DrawCanvases(Vec2 pixels, float lag) {
    const Affine canvasToScreen = OntoScreen(Rect::Around({}, Screen::CanvasSize()), pixels);
    Canvases::Get().ForEachRenderer([&](const Renderer& renderer, const Affine& toCanvas,
                                        const std::optional<Rect>& clip) {
        // The list keeps its clip until it is given another, so a renderer without one has to
        // clear what the last one set.
        list.SetClip(clip ? std::optional(canvasToScreen * *clip) : std::nullopt);
        const Affine placement = Placement(renderer, toCanvas * renderer.Object().World(), lag, kCanvasJump);
        renderer.Draw({list, canvasToScreen * placement, canvasToScreen * toCanvas, 1, lag});
    });
}
