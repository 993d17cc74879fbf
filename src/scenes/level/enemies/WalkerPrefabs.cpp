#include "scenes/level/enemies/WalkerPrefabs.h"

#include "enemies/land/MushroomCap.h"
#include "scenes/level/enemies/EnemyParts.h"

namespace {

void BuildMushroomCap(GameObject& object, Placement& placement) {
    auto& mushroom = AddEnemy<MushroomCap>(object, {"enemies/mushroom", {0.7f, 0.8f}});
    mushroom.speed = placement.Get("speed", 1.5f, 0.f, 6.f);
    SeatWalker(mushroom, placement);
    ReadPatrol(mushroom, placement);
}

constexpr Kind kKinds[] = {
    {.name = "MushroomCap", .build = BuildMushroomCap, .container = Kind::Container::Enemies},
};

}  // namespace

std::span<const Kind> WalkerKinds() {
    return kKinds;
}
