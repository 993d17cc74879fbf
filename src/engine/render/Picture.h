// A baked drawing: one piece of an SVG file, somewhere on an atlas page.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/render/AlphaMap.h"

constexpr float kPixelsPerUnit = 100;

/// One atlas image. Its pixels are loaded by whoever draws, when first needed.
struct AtlasPage {
    int id = 0;  ///< Small and unique in the process.
    std::filesystem::path file;
    int width = 0, height = 0;

    /// What it takes of the graphics card's memory.
    size_t Bytes() const { return size_t(width) * size_t(height) * 4; }
};

struct PictureData {
    std::string name;
    const AtlasPage* page = nullptr;  ///< Null for a piece that its skin leaves blank.
    Rect uv;                          ///< 0 to 1, with `min` at the picture's top left.
    Rect bounds;                      ///< In drawing pixels around the pivot, y up.
    struct {
        float left = 0, top = 0, right = 0, bottom = 0;
    } slice;                             ///< The borders that do not stretch, in drawing pixels.
    bool opaque = false;                 ///< Every pixel is, so it can be drawn without blending.
    const AlphaMap* alphaMap = nullptr;  ///< Only a large picture that is not opaque has one.
};

/// A cheap value that names a picture; the default one is empty and draws nothing.
class Picture {
public:
    Picture() = default;
    /// "world/pickups/coin" is the group `coin` of assets/art/world/pickups.svg.
    /// Throws `InputError` when there is none.
    Picture(std::string_view name);
    Picture(const char* name) : Picture(std::string_view(name)) {}
    Picture(const std::string& name) : Picture(std::string_view(name)) {}

    static bool Exists(std::string_view name);
    /// Plain white, for fades and veils.
    static Picture White();

    /// The same piece in another skin of its drawing. Throws `InputError` when there is no such skin.
    Picture InSkin(std::string_view skin) const;

    explicit operator bool() const { return data != nullptr; }
    const PictureData* operator->() const { return data; }
    bool operator==(const Picture&) const = default;

private:
    const PictureData* data = nullptr;
};
