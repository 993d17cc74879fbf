// Many pictures that never move against each other, drawn as one: a stretch of terrain or scenery.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

class QuadMesh : public Renderer {
public:
    struct Quad {
        Picture picture;
        Rect area;                  ///< In the object's units; a `min.x` above `max.x` mirrors.
        Rect part{{0, 0}, {1, 1}};  ///< Of the picture, from its bottom left.
        Color bottom = kWhite, top = kWhite;
    };

    explicit QuadMesh(int order = 0);

    /// Quads are drawn in the order in which they were added; those out of view are skipped.
    void Add(const Quad& quad);
    /// A whole picture with its pivot at `position`.
    void Add(Picture picture, Vec2 position, Vec2 scale = {1, 1}, Color tint = kWhite);

    Rect PixelBounds() const override;
    void Draw(const DrawContext& context) const override;

private:
    std::vector<Quad> quads;
    Rect bounds;
};
