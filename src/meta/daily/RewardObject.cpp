/*
 * Shows a day's gift and its mark, which is either claimed or a pulsing offer. The marks last only
 * while the object is enabled, so the calendar must set them again after that.
 */
#include "meta/daily/RewardObject.h"

#include "meta/rewards/PopupCollectedReward.h"
#include "popups/effects/Flourish.h"

void RewardObject::Get(const DailyReward& reward) const {
    const std::optional<Reward> gift = PopupCollectedReward::RewardOf(reward);
    // A record that yields no reward leaves icon and text untouched.
    if (!gift) return;
    icon.ShowOnly(gift->kind);
    value->text = gift->Figure("up");
}

void RewardObject::Active() const {
    collected->SetActive(true);
    collect->SetActive(false);
}

void RewardObject::Can() {
    constexpr float kScale = 1.06f, kSeconds = 0.5f;
    collect->SetActive(true);
    // A pulse killed halfway leaves the mark enlarged, so each new one starts from 1.
    collect->SetLocalScale(1);
    pulse = Flourish::Scale(*collect, kScale, kSeconds)
                .SetEase(Ease::InOutSine)
                .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void RewardObject::OnDisable() {
    pulse.Kill();
    collected->SetActive(false);
    collect->SetActive(false);
}
