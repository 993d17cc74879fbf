// What a kind's builder may ask about the one thing that it is building.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "scenes/level/file/LevelFile.h"

class Placement {
public:
    /// Where a wave stands in the scene.
    struct Site {
        const LevelFile& level;
        size_t wave;
        GameObject& map;
        Ref<GameObject> nextStart;  ///< The start marker of the next wave, if there is one.
    };

    Placement(const Site& site, const Thing& thing, GameObject* below)
        : site(site), thing(thing), below(below) {}

    /// The legend's value for that field, or `fallback`. Asking is what makes a key known.
    template <class T>
    T Get(std::string_view key, T fallback) {
        if (const auto field = Field(key)) {
            field->Read(fallback);
            if constexpr (std::is_same_v<T, Vec2>) RefuseFar(key, *field, {&fallback, 1});
            if constexpr (std::is_same_v<T, std::vector<Vec2>>) RefuseFar(key, *field, fallback);
        }
        return fallback;
    }
    /// The same for a number that must lie in a range.
    template <class T>
    T Get(std::string_view key, T fallback, T least, T most) {
        const T value = Get(key, fallback);
        if (!(value >= least && value <= most)) FailRange(key, float(least), float(most));
        return value;
    }
    /// For a value that needs reading by hand, such as one of a few names.
    std::optional<DataNode> Field(std::string_view key);
    /// A new marker object that stays where it is, at the legend's offset from the thing.
    GameObject& Marker(std::string_view key, Vec2 fallback);

    /// These refuse the level unless there is terrain or footing within `reach` cells that way, and give the
    /// number of free cells in between.
    int RequireGround(int reach = kGroundReach) const { return Require({0, -1}, reach, "ground under"); }
    int RequireCeiling(int reach = kGroundReach) const { return Require({0, 1}, reach, "ceiling over"); }
    int Require(Cell step, int reach, std::string_view what) const;
    /// The object built for the cell just below, or null.
    GameObject* Below() const { return below; }
    const WaveFile& Wave() const { return site.level.waves[site.wave]; }
    /// Where the thing's object stands in the world.
    Vec2 Position() const;

    /// Refuses the level, with the line of the thing's row.
    [[noreturn]] void Fail(const std::string& fault) const;
    /// After the build: refuses a key that nobody asked for.
    void RefuseUnknownKeys() const;

    const Site& site;
    const Thing& thing;

private:
    [[noreturn]] void FailRange(std::string_view key, float least, float most) const;
    /// Offsets and sizes stay near the wave: the physics breaks down far out.
    void RefuseFar(std::string_view key, const DataNode& field, std::span<const Vec2> values) const;

    GameObject* below;
    std::vector<std::string> known{"kind"};
};
