// The waves of the running level, as the tools look at them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace LevelView {

int WaveCount();
/// The wave's map, its enemies and its scenery.
std::vector<GameObject*> Roots(int wave);
/// The wave's grid, in the world.
Rect Area(int wave);
/// As "in wave 2 at 31.5 4.0": waves count from 1, and cells from the bottom left of the wave's grid.
std::string Describe(int wave, Vec2 position);

template <class T>
void Collect(const GameObject& object, std::vector<T*>& found) {
    for (const auto& component : object.Components()) {
        if (auto* wanted = dynamic_cast<T*>(component.get())) found.push_back(wanted);
    }
    for (const GameObject* child : object.Children()) Collect(*child, found);
}

/// The wave's components of that type, on or off.
template <class T>
std::vector<T*> FindAll(int wave) {
    std::vector<T*> found;
    for (const GameObject* root : Roots(wave)) Collect(*root, found);
    return found;
}

}  // namespace LevelView
