// The window: its button, the cooldown and the prize.
#include "meta/spin/SpinPopUp.h"

#include <limits>

#include "core/DataString.h"
#include "core/config/GameConfig.h"
#include "core/kit/YielderScript.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/store/Store.h"
#include "meta/TimeStamp.h"
#include "services/ads/Ads.h"
#include "services/analytics/ProjectFirebase.h"

namespace {

/// Until the next free spin; 0 or less when it is ready.
double SecondsLeft() {
    // Worked out in doubles: with `timeSpin` at 10 and a stamp 90 seconds old, 600 - 90 leaves
    // 510.
    return GameConfig::Instance->timeSpin * 60. - TimeStamp::SecondsSince(DataString::TIMESPIN);
}

bool VideoUsed() {
    return Store::GetInt(DataString::VIDEOSPIN) == 1;
}

}  // namespace

// `show` is cleared before the chance is rolled, so it stays false while the free spin cools down.
void SpinPopUp::Notification() {
    Instance = this;
    const bool ready = SecondsLeft() <= 0;
    notification->SetActive(ready);
    show = false;
    if (ready) ShowPopup();
}

void SpinPopUp::ShowPopup() {
    show = Random::Play().Chance(GameConfig::Instance->percentShowSpin);
}

void SpinPopUp::Start() {
    for (size_t i = 0; i < kSegments; ++i) {
        const SpinGift& segment = GameConfig::Instance->spinGifts.at(i);
        const std::optional<Reward> prize = SpinGiftPopUp::RewardOf(segment);
        icons[i]->picture = sprites[size_t(segment.species)];
        texts[i]->SetActive(prize.has_value());
        if (prize) texts[i]->text = prize->Figure();
        // Running totals: weights of 10, 20 and 5 are stored as 10, 30 and 35, which is the form
        // `Action` compares its roll with.
        percents.push_back(segment.percent + (i > 0 ? percents.back() : 0));
    }
}

void SpinPopUp::OnEnable() {
    show = false;
    ResetSpin();
    TimeCheck();
    StartRoutine(DropIn());
    PlaySound(&SoundManager::ShowPopup);
}

// The countdown counts its own waits and not the clock, so it is stopped for the pause, and
// `TimeCheck` starts a new one from the stored stamp.
void SpinPopUp::OnApplicationPause(bool paused) {
    // A turning wheel looks at the clock itself, when it stops.
    if (speedCheck != WheelPhase::Stopped) return;
    paused ? routine.Stop() : TimeCheck();
}

void SpinPopUp::TimeCheck() {
    const double left = SecondsLeft();
    normal = left > 0;
    // Stopped before a new one may start, so that two countdowns never write to the same text.
    routine.Stop();
    SetLook(normal ? Look::Cooldown : Look::Free);
    fogFull->SetActive(normal && VideoUsed());
    if (normal) {
        // Capped before the cast, because converting a double beyond the range of int is
        // undefined.
        routine = StartRoutine(Cooldown(int(std::min<double>(left, std::numeric_limits<int>::max()))));
    } else if (Store::HasKey(DataString::TIMESPIN)) {
        Store::SetInt(DataString::VIDEOSPIN, 0);
    }
}

// Counts down to and including 0, which makes up for the fraction lost in the cast: 59.7 seconds
// arrive as 59 and take 60 waits.
Routine SpinPopUp::Cooldown(int get) {
    for (; get >= 0; --get) {
        text->text = TimeStamp::Countdown(get) + "\n or \nSpin Now";
        co_await YielderScript::Wait1;
    }
    SetLook(Look::Free);
    while (start) co_await Wait::NextFrame();
    // `SetGift` restarts the countdown while `start` is still set, so it can run out behind an
    // open result box. Only after `ResetSpin` does the next spin count as free.
    normal = false;
    fogFull->SetActive(false);
    if (VideoUsed()) Store::SetInt(DataString::VIDEOSPIN, 0);
}

void SpinPopUp::SetLook(Look look) const {
    constexpr float kWordSize = 60, kCountdownSize = 40;
    fontSpin->SetActive(look == Look::Free);
    fontSpinning->SetActive(look == Look::Spinning);
    fontCooldown->SetActive(look == Look::Cooldown);
    iconButton->SetActive(look == Look::Cooldown);
    // The pictures stand in the order of `Look`: Free is 0, Spinning 1 and Cooldown 2. A change to
    // one order needs the same change to the other.
    button->picture = fogButton->picture = std::array{orange, black, blue}[size_t(look)];
    text->style.size = look == Look::Cooldown ? kCountdownSize : kWordSize;
    // In the cooldown look the text belongs to the `Cooldown` routine, which rewrites it at each
    // count.
    if (look != Look::Cooldown) text->text = look == Look::Free ? "Spin" : "Spinning";
}

void SpinPopUp::Spin() {
    if (start) return;
    if (normal) return Ads::WatchVideo({this, &SpinPopUp::SpinForVideo});
    notification->SetActive(false);
    Action();
    SendLogEvent("CLICK_BUTTON_SPIN");
}

// Leaves `normal` alone: while it is true, `SetGift` writes no new stamp, so a video spin does not
// lengthen the cooldown.
void SpinPopUp::SpinForVideo() {
    Action();
    Store::SetInt(DataString::VIDEOSPIN, 1);
    SendLogEvent("WATCH_VIDEO_TO_CONTINUE_SPIN");
}

void SpinPopUp::Action() {
    // A countdown left running would write over the "Spinning" caption and could switch the look
    // in the middle of the spin.
    routine.Stop();
    fog->SetActive(true);
    SetLook(Look::Spinning);
    // The last segment takes whatever the others leave, whatever its own weight.
    const int roll = Random::Play().Range(0, 100);
    // With totals of 10, 30 and 35, a roll of 9 stays on segment 0, while a roll of 10 passes it
    // and stops at segment 1. A weight of 0 repeats the total before it, so such a segment is
    // passed over unless it is the last.
    gift = 0;
    while (gift < kSegments - 1 && roll >= percents[size_t(gift)]) ++gift;
    StartWheel();
}

void SpinPopUp::SetGift() {
    // Stamped first: the grant goes to disk at once, and must not be there without its cooldown.
    if (!normal) TimeStamp::StoreNow(DataString::TIMESPIN);
    const SpinGift& segment = GameConfig::Instance->spinGifts[size_t(gift)];
    if (const std::optional<Reward> prize = SpinGiftPopUp::RewardOf(segment)) prize->Grant();
    // `start` stays set until the box calls `ResetSpin`, so `Spin` ignores presses until then.
    popUpGift->Information({this, &SpinPopUp::ResetSpin}, segment);
    fog->SetActive(false);
    TimeCheck();
}
