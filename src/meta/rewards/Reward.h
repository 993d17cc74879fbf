// An amount of coins, boomerangs or lives that the player can be given.
#pragma once

#include <array>

#include "core/progress/Achievement.h"
#include "engine/scene/GameObject.h"

struct Reward {
    SpeciesReward kind = SpeciesReward::Coins;
    int amount = 0;

    /// Adds it to its counter and stores that. A running level shows the new count.
    void Grant() const;
    /// "+100" or "3Up", with `extra` added to the amount.
    std::string Caption(int extra = 0) const;
    /// For a prize that is only on offer: "100", or "3Up" with that ending for lives.
    std::string Figure(std::string_view lives = "Up") const;
};

/// An icon for each kind of reward, in the order of `SpeciesReward`.
struct RewardIcons : std::array<Ref<GameObject>, 3> {
    void ShowOnly(SpeciesReward kind) const;
};
