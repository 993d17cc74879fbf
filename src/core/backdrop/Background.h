// The level's backdrop: shows one group of layers, and scrolls each at its own speed as it is carried along.
#pragma once

#include <vector>

#include "core/Theme.h"
#include "core/backdrop/SoDataBackground.h"
#include "engine/render/ScrollingLayer.h"

/// Its object is a child of the camera's.
class Background : public Component {
public:
    enum class Species { FOREST, SNOW, CAVE, HOUSE, DESERT, WATER };
    using Layers = std::vector<Ref<ScrollingLayer>>;

    /// The height of the 16:9 view that the layers are drawn for.
    static constexpr float kDrawnHeight = 10.8f;

    static constexpr Species SpeciesOf(Theme theme) { return Species(theme); }

    SoDataBackground soDataBackground;
    /// A group that the level never shows stays empty.
    Ref<GameObject> forest, snow, cave, house, desert, water;
    Layers meshForest, meshSnow, meshCave, meshHouse, meshDesert, meshWater;

    /// Fills the two fields of that species.
    void SetGroup(Species species, GameObject& object, Layers layers);
    /// Shows that group, scrolling from where the backdrop is now.
    void Switch(Species get);

private:
    struct Group {
        Ref<GameObject>& object;
        Layers& layers;
    };

    void Start() override;
    void Update() override;
    std::array<Group, 6> Groups();

    float defaultX = 0;
    Layers materials;  ///< Of the group in use.
};
