/*
 * Fill lays out a list of rewards, and the derived box decides when GrantContent pays them. A
 * watched video leads to Double, which pays the same content a second time and starts a count-up
 * of the figures. The count-up is only for show, so closing the box can cut it short and write the
 * final figures at once.
 */
#include "meta/rewards/RewardBox.h"

#include "core/sound/SoundManager.h"
#include "popups/effects/Flourish.h"
#include "services/ads/Ads.h"
#include "services/analytics/ProjectFirebase.h"

namespace {

constexpr float kSlotSpacing = 330;
constexpr int kCoinSteps = 20;
constexpr float kBeat = 0.1f;

}  // namespace

void RewardBox::Fill(std::vector<Reward> rewards) {
    content = std::move(rewards);
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        // Rewards beyond the last slot are not shown, though GrantContent still pays them.
        slot.object->SetActive(i < content.size());
        if (i >= content.size()) continue;
        // Centres the row: two rewards stand at -165 and 165, three at -330, 0 and 330.
        const float fromMiddle = float(i) - float(FilledSlots() - 1) / 2;
        slot.object->SetLocalPosition({fromMiddle * kSlotSpacing, slot.object->LocalPosition().y});
        slot.icon.ShowOnly(content[i].kind);
        slot.value->text = content[i].Caption();
    }
    videoOn->SetActive(!content.empty());
    videoOff->SetActive(false);
    // With no video on offer, the close button moves to the middle.
    close->SetLocalPosition({content.empty() ? 0 : kButtonSpread, close->LocalPosition().y});
}

void RewardBox::GrantContent() const {
    for (const Reward& reward : content) reward.Grant();
}

void RewardBox::Video() {
    Ads::WatchVideo({this, &RewardBox::Double});
    if (!clickEvent.empty()) SendLogEvent(clickEvent);
}

void RewardBox::Double() {
    // The active video button marks an unused offer, so a repeated callback pays nothing until
    // Fill offers the video again.
    if (!videoOn->ActiveSelf()) return;
    videoOn->SetActive(false);
    videoOff->SetActive(true);
    // Paid in full before the count-up starts, so stopping the animation loses nothing.
    GrantContent();
    routine = StartRoutine(CountUp());
    SendLogEvent(completedEvent);
}

Routine RewardBox::CountUp() {
    co_await Wait::Seconds(2 * kBeat);
    for (size_t i = 0; i < FilledSlots(); ++i) {
        const Reward reward = content[i];
        // Coins climb in about twenty steps: 500 goes up by 25 at a time. Below 20 the division
        // gives 0, so the step is raised to 1 to let the loop end.
        const int step = reward.kind == SpeciesReward::Coins ? std::max(reward.amount / kCoinSteps, 1) : 1;
        Flourish::Scale(*slots[i].object, 1.2f, kBeat);
        for (int count = 0; count < reward.amount;) {
            co_await StepTime(reward);
            // The last step is trimmed to land on the amount. With 45 coins the step is 2, and
            // after 44 only 1 is added.
            count += std::min(step, reward.amount - count);
            slots[i].value->text = reward.Caption(count);
            PlaySound(&SoundManager::CoinWin);
        }
        Flourish::Scale(*slots[i].object, 1, kBeat);
        co_await Wait::Seconds(kBeat);
    }
}

Wait RewardBox::StepTime(const Reward& reward) const {
    switch (reward.kind) {
        case SpeciesReward::Coins: return Wait::Seconds(timer / kCoinSteps);
        // With a timer of 1, five boomerangs wait 0.1 seconds each and forty wait 0.05, so a small
        // count does not crawl and a large one takes longer in total.
        case SpeciesReward::Boomerang: return Wait::Seconds(timer / float(std::clamp(reward.amount, 10, 20)));
        default: return Wait::Seconds(kBeat);
    }
}

void RewardBox::Leaving() {
    if (!routine) return;
    routine.Stop();
    // Jumps to the end of the count-up: 100 coins read "+200", and each slot returns to its normal
    // size.
    for (size_t i = 0; i < FilledSlots(); ++i) {
        slots[i].value->text = content[i].Caption(content[i].amount);
        Tweens::Kill(*slots[i].object);
        slots[i].object->SetLocalScale(1);
    }
}
