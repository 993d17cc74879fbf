// The live canvases, lowest first: keeps them on the camera and walks what they show.
#pragma once

#include <optional>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

class Canvases : public System {
public:
    Canvases() : System(Phase::Canvases) {}
    static Canvases& Get() { return Engine::The<Canvases>(); }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas) { std::erase(canvases, &canvas); }
    void Tick() override;

    /// Calls `visit(renderer, worldToCanvas, clip)` for every live renderer, from the back to the front. The
    /// clip is in canvas units.
    template <class Visit>
    void ForEachRenderer(Visit visit) const {
        for (const Canvas* canvas : canvases)
            Walk(canvas->Object(), canvas->Object().World().Inverse(), {}, visit);
    }
    /// The topmost graphic that takes a touch at that pixel, or null.
    Graphic* GraphicAt(Vec2 pixel) const;

    /// Where a graphic takes touches.
    struct TouchArea {
        Graphic* graphic;
        Affine fromCanvas;
        std::optional<Rect> clip;

        bool Contains(Vec2 pixel) const;
    };
    /// From the back to the front: one walk, for whoever asks about many pixels at once.
    std::vector<TouchArea> TouchAreas() const;

private:
    template <class Visit>
    void ForEachTouchArea(Visit visit) const;
    template <class Visit>
    static void Walk(const GameObject& object, const Affine& toCanvas, std::optional<Rect> clip,
                     Visit& visit) {
        for (const auto& component : object.Components()) {
            if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
                if (renderer->Live()) visit(*renderer, toCanvas, clip);
            } else if (dynamic_cast<ScrollView*>(component.get())) {
                const Rect window = toCanvas * object.World() * object.Get<RectTransform>()->LocalRect();
                clip = clip ? clip->Within(window) : window;
            }
        }
        for (const GameObject* child : object.Children()) {
            // A canvas inside a canvas has a turn of its own.
            if (child->ActiveSelf() && !child->Get<Canvas>()) Walk(*child, toCanvas, clip, visit);
        }
    }

    std::vector<Canvas*> canvases;
};
