#include "scenes/level/look/ShadowVeil.h"

#include "core/DrawOrder.h"
#include "engine/render/Renderer.h"

namespace {

/// In drawing pixels from the hero's chest: enough to cover the view from any of its corners.
constexpr float kReach = 2400;

/// The light around the hero, and the dark laid around it in four bands. The bands are plain, so that what
/// they cover is trimmed to the pixel, and the light is small enough for its clear middle to be trimmed
/// closely.
class Veil : public Renderer {
public:
    Veil() { order = DrawOrder::kShadow; }

    Rect PixelBounds() const override { return {{-kReach, -kReach}, {kReach, kReach}}; }

    void Draw(const DrawContext& context) const override {
        const Affine toScreen = context.PixelsToScreen();
        context.list.Add(light, toScreen, color);
        const Rect inner = light->bounds;
        const Rect bands[] = {{{-kReach, -kReach}, {inner.min.x, kReach}},
                              {{inner.max.x, -kReach}, {kReach, kReach}},
                              {{inner.min.x, -kReach}, {inner.max.x, inner.min.y}},
                              {{inner.min.x, inner.max.y}, {inner.max.x, kReach}}};
        for (const Rect& band : bands) context.list.AddPart(dark, DrawList::kWhole, band, toScreen, color);
    }

private:
    Picture light{"shadow/veil/light"}, dark{"shadow/veil/dark"};
};

}  // namespace

GameObject& BuildShadowVeil(GameObject& hero) {
    constexpr Vec2 kChest{0, 0.7f};
    GameObject& veil = hero.AddChild("Shadow", kChest);
    veil.SetActive(false);
    veil.Add<Veil>();
    return veil;
}
