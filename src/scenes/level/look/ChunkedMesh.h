// Spreads a wave's still pictures over meshes of a few cells each, so that only those in view cost anything.
#pragma once

#include <map>

#include "engine/render/QuadMesh.h"

class ChunkedMesh {
public:
    /// The meshes go under a new child of `wave`.
    ChunkedMesh(GameObject& wave, std::string name, int order);

    /// The mesh for what lies around that point.
    QuadMesh& At(Vec2 point);

private:
    GameObject& holder;
    int order;
    std::map<std::pair<int, int>, QuadMesh*> meshes;
};
