// The reward box of the lucky wheel, which also tells of a spin that won nothing.
#pragma once

#include "core/config/ConfigRecords.h"
#include "meta/rewards/RewardBox.h"

class SpinGiftPopUp : public RewardBox {
public:
    Ref<GameObject> fail;  ///< Shown in place of `gift`.

    SpinGiftPopUp() : RewardBox("CLICK_BUTTON_X2_REWARD_SPIN", "SPIN_X2_REWARD_COMPLETED") {}

    /// Empty for the blank.
    static std::optional<Reward> RewardOf(const SpinGift& segment) {
        switch (segment.species) {
            case SpinGift::Species::coin: return Reward{SpeciesReward::Coins, segment.count};
            case SpinGift::Species::boomerang: return Reward{SpeciesReward::Boomerang, segment.count};
            case SpinGift::Species::alive: return Reward{SpeciesReward::Alive, segment.count};
            default: return std::nullopt;
        }
    }

    /// Shows what the wheel has granted already. `cb` is called as the box begins to close.
    void Information(Callback<> cb, const SpinGift& get) {
        const std::optional<Reward> won = RewardOf(get);
        Fill(won ? std::vector{*won} : std::vector<Reward>{});
        gift->SetActive(won.has_value());
        fail->SetActive(!won);
        callbackOff = std::move(cb);
        SetActive(true);
    }

private:
    void Leaving() override {
        std::exchange(callbackOff, nullptr)();
        RewardBox::Leaving();
    }

    Callback<> callbackOff;
};
