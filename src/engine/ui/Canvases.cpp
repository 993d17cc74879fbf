/*
 * Keeps the canvases sorted and facing the camera, and finds which graphic a pixel touches by
 * walking them from back to front.
 */
#include "engine/ui/Canvases.h"

#include "engine/camera/Screen.h"

void Canvases::Add(Canvas& canvas) {
    canvases.push_back(&canvas);
    // Equal orders fall back to the serial number, so the sequence does not depend on which was
    // enabled first.
    std::ranges::sort(canvases, {},
                      [](const Canvas* each) { return std::pair(each->order, each->Serial()); });
}

void Canvases::Tick() {
    for (Canvas* canvas : canvases) canvas->FaceCamera();
}

bool Canvases::TouchArea::Contains(Vec2 pixel) const {
    // On a screen 960 wide and 540 high, pixel (480, 0) is (0, -270) from the centre, doubled to
    // (0, -540), and y is flipped to 540.
    const Vec2 fromCentre = (pixel - Screen::Pixels() / 2) * (Screen::kCanvasWidth / Screen::Pixels().x);
    const Vec2 point{fromCentre.x, -fromCentre.y};
    return (!clip || clip->Contains(point)) && graphic->Frame().LocalRect().Contains(fromCanvas * point);
}

template <class Visit>
void Canvases::ForEachTouchArea(Visit visit) const {
    ForEachRenderer([&](Renderer& renderer, const Affine& toCanvas, const std::optional<Rect>& clip) {
        auto* graphic = dynamic_cast<Graphic*>(&renderer);
        if (!graphic || !graphic->takesTouches) return;
        const Affine placed = toCanvas * graphic->Object().World();
        // A graphic scaled to nothing has no inverse and takes no touches.
        if (placed.Determinant() != 0) visit(TouchArea{graphic, placed.Inverse(), clip});
    });
}

Graphic* Canvases::GraphicAt(Vec2 pixel) const {
    Graphic* topmost = nullptr;
    ForEachTouchArea([&](const TouchArea& area) {
        // Later areas lie further in front, so the last match wins.
        if (area.Contains(pixel)) topmost = area.graphic;
    });
    return topmost;
}

std::vector<Canvases::TouchArea> Canvases::TouchAreas() const {
    std::vector<TouchArea> areas;
    ForEachTouchArea([&](const TouchArea& area) { areas.push_back(area); });
    return areas;
}
