#include "scenes/level/file/Placement.h"

#include <fmt/format.h>

#include "engine/base/InputError.h"

std::optional<DataNode> Placement::Field(std::string_view key) {
    if (!thing.fields || !thing.fields->Has(key)) return {};
    known.emplace_back(key);
    return (*thing.fields)[key];
}

GameObject& Placement::Marker(std::string_view key, Vec2 fallback) {
    GameObject& marker = site.map.AddChild(std::string(key));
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

void Placement::FailRange(std::string_view key, float least, float most) const {
    (*thing.fields)[key].Fail(fmt::format("\"{}\" must be from {} to {}", key, least, most));
}

void Placement::RefuseUnknownKeys() const {
    if (!thing.fields) return;
    for (const auto& [key, value] : thing.fields->Members()) {
        if (std::ranges::find(known, key) == known.end())
            value.Fail(fmt::format("a {} has no key \"{}\"", thing.kind->name, key));
    }
}
