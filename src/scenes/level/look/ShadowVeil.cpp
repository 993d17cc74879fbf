#include "scenes/level/look/ShadowVeil.h"

#include "core/DrawOrder.h"
#include "engine/render/Sprite.h"

GameObject& BuildShadowVeil(GameObject& hero) {
    constexpr Vec2 kChest{0, 0.7f};
    GameObject& veil = hero.AddChild("Shadow", kChest);
    veil.SetActive(false);
    veil.Add<Sprite>("shadow/veil/veil", DrawOrder::kShadow);
    return veil;
}
