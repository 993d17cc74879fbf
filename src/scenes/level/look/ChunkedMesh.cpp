/*
 * Makes the mesh for a square of the plane when something is first laid there.
 */
#include "scenes/level/look/ChunkedMesh.h"

namespace {

constexpr float kChunkSize = 12;

}  // namespace

ChunkedMesh::ChunkedMesh(GameObject& wave, std::string name, int order)
    : holder(wave.AddChild(std::move(name))), order(order) {}

QuadMesh& ChunkedMesh::At(Vec2 point) {
    // Rounding down, not towards zero, puts -0.5 in chunk -1 instead of widening chunk 0.
    QuadMesh*& mesh = meshes[{int(std::floor(point.x / kChunkSize)), int(std::floor(point.y / kChunkSize))}];
    if (!mesh) mesh = &holder.AddChild("Chunk").Add<QuadMesh>(order);
    return *mesh;
}
