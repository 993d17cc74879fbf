/*
 * Gives a builder its thing's settings and place in the world, and turns faults into errors that
 * point into the level file. Keys are noted as they are asked for, so that RefuseUnknownKeys can
 * tell at the end which ones nobody wanted.
 */
#include "scenes/level/file/Placement.h"

#include <fmt/format.h>

#include "engine/base/InputError.h"

namespace {

/// How far past the wave's own width and height an offset or a size may reach.
constexpr float kFarthest = 50;

}  // namespace

std::optional<DataNode> Placement::Field(std::string_view key) {
    // A fixed sign has no entry, so it has no fields at all.
    if (!thing.fields || !thing.fields->Has(key)) return {};
    known.emplace_back(key);
    return (*thing.fields)[key];
}

GameObject& Placement::Marker(std::string_view key, Vec2 fallback) {
    GameObject& marker = site.map.AddChild(std::string(key));
    // From cell (10, 3) with a bottom seat and the map at the origin, an offset of (-3, 0) lands
    // at (7.5, 3).
    marker.SetPosition(Position() + Get(key, fallback));
    return marker;
}

int Placement::Require(Cell step, int reach, std::string_view what) const {
    if (const auto free = Wave().Clearance(thing.cell, step, reach)) return *free;
    Fail(fmt::format("there is no {} the {} in column {}", what, thing.kind->name, thing.cell.x + 1));
}

Vec2 Placement::Position() const {
    return site.map.Position() +
           Vec2{float(thing.cell.x) + 0.5f,
                float(thing.cell.y) + (thing.kind->seat == Kind::Seat::Centre ? 0.5f : 0)};
}

void Placement::Fail(const std::string& fault) const {
    throw InputError(site.level.path, thing.line, fault);
}

// The key must be in the entry, since it is looked up without a check.
void Placement::FailRange(std::string_view key, float least, float most) const {
    (*thing.fields)[key].Fail(fmt::format("\"{}\" must be from {} to {}", key, least, most));
}

void Placement::RefuseFar(std::string_view key, const DataNode& field, std::span<const Vec2> values) const {
    const Vec2 most =
        Vec2{float(Wave().grid.Width()), float(Wave().grid.Height())} + Vec2{kFarthest, kFarthest};
    for (const Vec2 value : values) {
        // Written as what may pass, so that a NaN fails too.
        if (std::abs(value.x) <= most.x && std::abs(value.y) <= most.y) continue;
        field.Fail(fmt::format("\"{}\" must stay within {} across and {} up or down", key, most.x, most.y));
    }
}

// Must run after the builder has read everything, or keys it has yet to ask for would be refused.
void Placement::RefuseUnknownKeys() const {
    if (!thing.fields) return;
    for (const auto& [key, value] : thing.fields->Members()) {
        if (std::ranges::find(known, key) == known.end())
            value.Fail(fmt::format("a {} has no key \"{}\"", thing.kind->name, key));
    }
}
