/*
 * Grants rewards by changing the player's counters, and words them for display. Spending takes the
 * same path with a negative amount.
 */
#include "meta/rewards/Reward.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/level/GameController.h"
#include "core/progress/DataPlayer.h"

namespace {

// An amount from the remote configuration can be anything.
void Add(int& counter, int amount, DataPlayer::Species species) {
    // The sum is made in 64 bits so that it cannot overflow before it is clamped. A counter of 100
    // with an amount of -30 becomes 70, and with -500 it stops at 0.
    counter = int(std::clamp<int64_t>(int64_t(counter) + amount, 0, DataPlayer::kLargestCount));
    DataPlayer::Set(species);
}

}  // namespace

void Reward::Grant() const {
    // Null when no level is running; the counter is stored all the same.
    GameController* level = GameController::instance.Get();
    switch (kind) {
        case SpeciesReward::Coins:
            Add(DataPlayer::coin, amount, DataPlayer::Species::coin);
            if (level) level->goldText->text = std::to_string(DataPlayer::coin);
            break;
        case SpeciesReward::Boomerang:
            Add(DataPlayer::bumerang, amount, DataPlayer::Species::bumerang);
            if (level) level->addBumerang(DataPlayer::bumerang);
            break;
        case SpeciesReward::Alive:
            Add(DataPlayer::alive, amount, DataPlayer::Species::alive);
            if (level) level->InfoAlive(DataPlayer::alive);
            break;
    }
}

std::string Reward::Caption(int extra) const {
    // Widened before adding, as a doubled amount may not fit an int. Coins of 100 with 20 extra
    // read "+120", and one life with one extra reads "2Up".
    const int64_t total = int64_t(amount) + extra;
    return kind == SpeciesReward::Alive ? fmt::format("{}Up", total) : fmt::format("+{}", total);
}

std::string Reward::Figure(std::string_view lives) const {
    return fmt::format("{}{}", amount, kind == SpeciesReward::Alive ? lives : "");
}

void RewardIcons::ShowOnly(SpeciesReward kind) const {
    // The kind's numeric value is the icon's index, so the array must keep the order of the enum.
    for (size_t i = 0; i < size(); ++i) at(i)->SetActive(i == size_t(kind));
}
