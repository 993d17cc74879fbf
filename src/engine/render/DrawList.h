// One frame as textured triangles in screen pixels: all that the engine hands to whoever draws.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Picture.h"

enum class Blend { Alpha, Additive, Opaque };

struct Vertex {
    Vec2 position;  ///< Pixels from the top left.
    std::array<uint8_t, 4> color;
    Vec2 uv;
};

/// A run of triangles that one draw call can take.
struct DrawBatch {
    const AtlasPage* page = nullptr;
    Blend blend = Blend::Alpha;
    std::optional<Rect> clip;
    int firstIndex = 0, indexCount = 0;
    /// Below 1 the triangles are drawn apart, and what they make together is laid on the frame that faintly.
    float opacity = 1;
};

/// Keeps its memory from frame to frame, and joins whatever can share a draw call.
class DrawList {
public:
    /// From the picture's bottom left, counter-clockwise.
    using Quad = std::array<Vertex, 4>;
    struct Entry {
        Quad quad;
        Picture picture;
        Blend blend;
        float opacity = 1;
    };

    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    void Begin(Vec2 screenSize);

    /// The whole picture; `toScreen` maps its drawing pixels to the screen.
    void Add(Picture picture, const Affine& toScreen, Color color, Blend blend = Blend::Alpha);
    /// The `part` of a picture (0 to 1, from its bottom left) stretched over `area`.
    void AddPart(Picture picture, const Rect& part, const Rect& area, const Affine& toScreen, Color color,
                 Blend blend = Blend::Alpha, std::optional<Color> topColor = {});
    /// A picture stretched over `area` with its borders kept; only the `share` of it from the left.
    void AddSliced(Picture picture, const Rect& area, const Affine& toScreen, Color color, float share = 1);
    void AddQuad(const Entry& entry);
    /// Applies to what is added from now on.
    void SetClip(std::optional<Rect> screenArea) { clip = screenArea; }
    /// Likewise. Quads that share a batch then fade as one, and do not show through each other.
    void SetOpacity(float share) { opacity = share; }

    Vec2 ScreenSize() const { return screenSize; }
    /// Four to a quad, and every quad is a parallelogram.
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<DrawBatch>& Batches() const { return batches; }
    size_t QuadCount() const { return sources.size(); }
    Entry QuadAt(size_t index) const;
    /// How many screens' worth of pixels the frame fills.
    float Coverage() const;

private:
    struct Source {
        Picture picture;
        Blend blend;
        float opacity;
    };

    Vec2 screenSize;
    std::optional<Rect> clip;
    float opacity = 1;
    std::vector<Vertex> vertices;
    std::vector<Source> sources;  ///< Of each quad.
    std::vector<int> indices;
    std::vector<DrawBatch> batches;
};
