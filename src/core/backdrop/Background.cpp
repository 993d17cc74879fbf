/*
 * Shows one group of layers at a time and scrolls it by texture offset. Switch picks the group and
 * notes the starting x, from which Update works out each offset.
 */
#include "core/backdrop/Background.h"

#include "engine/camera/Screen.h"

namespace {

constexpr float kScrollDistance = 500;

}  // namespace

std::array<Background::Group, 6> Background::Groups() {
    // The order must be that of `Species`, which is the index. The entries are references, so
    // SetGroup writes to the fields themselves.
    return {{{forest, meshForest},
             {snow, meshSnow},
             {cave, meshCave},
             {house, meshHouse},
             {desert, meshDesert},
             {water, meshWater}}};
}

void Background::SetGroup(Species species, GameObject& object, Layers layers) {
    const Group group = Groups()[size_t(species)];
    group.object = &object;
    group.layers = std::move(layers);
}

void Background::Switch(Species get) {
    for (const Group& group : Groups()) {
        if (group.object) group.object->SetActive(false);
    }
    defaultX = Position().x;
    // Must come before `materials` is replaced, while the old layers are still at hand.
    for (const auto& layer : materials) layer->offset = {};

    const Group shown = Groups()[size_t(get)];
    materials = shown.layers;
    if (shown.object) shown.object->SetActive(true);
}

void Background::Start() {
    const float ratio = Screen::ViewSize().y / kDrawnHeight;
    // Enlarges only: a view 12 high gives about 1.11, a lower one changes nothing.
    if (ratio > 1) Object().SetLocalScale(ratio);
}

void Background::Update() {
    const float travelled = (Position().x - defaultX) / kScrollDistance;
    for (size_t i = 0; i < materials.size(); ++i) {
        // Every layer needs a speed at its index. After 50 units, a speed of 2 gives 0.2.
        materials[i]->offset = {travelled * soDataBackground.speedBackground[i].speed, 0};
    }
}
