/*
 * Gathers the kinds of all groups into one list and finds a kind by its name. A group that is not
 * added here is unknown to level files.
 */
#include "scenes/level/file/Kind.h"

#include <algorithm>
#include <vector>

#include "scenes/level/bosses/BossPrefabs.h"
#include "scenes/level/enemies/CreaturePrefabs.h"
#include "scenes/level/enemies/SeaPrefabs.h"
#include "scenes/level/enemies/WalkerPrefabs.h"
#include "scenes/level/prefabs/GatePrefabs.h"
#include "scenes/level/prefabs/PickupPrefabs.h"
#include "scenes/level/props/BrickPrefabs.h"
#include "scenes/level/props/PlatformPrefabs.h"
#include "scenes/level/props/TrapPrefabs.h"

std::span<const Kind* const> AllKinds() {
    // Built once, on the first call. It holds pointers into the groups' tables, so those must
    // outlive it.
    static const std::vector<const Kind*> all = [] {
        std::vector<const Kind*> kinds;
        const auto add = [&](std::span<const Kind> group) {
            for (const Kind& kind : group) kinds.push_back(&kind);
        };
        // Gates and pickups.
        add(GateKinds());
        add(PickupKinds());

        // Platforms, bricks and traps.
        add(PlatformKinds());
        add(BrickKinds());
        add(TrapKinds());

        // Land enemies.
        add(WalkerKinds());
        add(CreatureKinds());

        add(SeaKinds());

        // Bosses.
        add(BossKinds());

        return kinds;
    }();
    return all;
}

const Kind* FindKind(std::string_view name) {
    // The match is exact, case included, and the first of two equal names wins. The iterator may
    // outlive the temporary span, because the vector behind it is static.
    const auto found = std::ranges::find(AllKinds(), name, &Kind::name);
    return found == AllKinds().end() ? nullptr : *found;
}
