#include "engine/ui/Canvases.h"

#include "engine/camera/Screen.h"

void Canvases::Add(Canvas& canvas) {
    canvases.push_back(&canvas);
    std::ranges::sort(canvases, {},
                      [](const Canvas* each) { return std::pair(each->order, each->Serial()); });
}

void Canvases::Tick() {
    for (Canvas* canvas : canvases) canvas->FaceCamera();
}

Graphic* Canvases::GraphicAt(Vec2 pixel) const {
    const Vec2 fromCentre = (pixel - Screen::Pixels() / 2) * (Screen::kCanvasWidth / Screen::Pixels().x);
    const Vec2 point{fromCentre.x, -fromCentre.y};
    Graphic* topmost = nullptr;
    ForEachRenderer([&](Renderer& renderer, const Affine& toCanvas, const std::optional<Rect>& clip) {
        auto* graphic = dynamic_cast<Graphic*>(&renderer);
        if (!graphic || !graphic->takesTouches || (clip && !clip->Contains(point))) return;
        const Affine placed = toCanvas * graphic->Object().World();
        if (placed.Determinant() != 0 && graphic->Frame().LocalRect().Contains(placed.Inverse() * point))
            topmost = graphic;
    });
    return topmost;
}
