/*
 * Runs the reward calendar from two saved facts: how many days were claimed and when the last
 * claim was made. Initialize fills the days and, through Notification, schedules either the window
 * or what follows it. Each opening goes through ShowRewards, which picks one of four states and
 * sets the marks and buttons to match. Reward then moves the saved count on by one. The count
 * doubles as the index of the next gift, so it must stay below the table's size wherever it is
 * used as one.
 */
#include "meta/daily/DailyRewardPopUp.h"

#include <fmt/format.h>

#include "core/DataString.h"
#include "core/config/GameConfig.h"
#include "core/progress/DataPlayer.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "meta/TimeStamp.h"
#include "meta/TutorialPhase.h"
#include "meta/spin/SpinPopUp.h"
#include "popups/effects/Flourish.h"
#include "services/analytics/ProjectFirebase.h"

namespace {

constexpr float kSecondsBeforePick = 2;

// A negative saved count is taken as no claims.
int DaysClaimed() {
    return std::max(DataPlayer::dailyRewarded, 0);
}

// Year, month and day are each compared on their own, so 20 February is a new day after 15 March.
bool IsNewDay() {
    using std::chrono::days, std::chrono::floor, std::chrono::year_month_day;
    const year_month_day now{floor<days>(Device::Current().Now())};
    const year_month_day saved{floor<days>(TimeStamp::Read(DataString::TIMEREWARD))};
    return now.year() > saved.year() || now.month() > saved.month() || now.day() > saved.day();
}

}  // namespace

void DailyRewardPopUp::Initialize() {
    const std::vector<DailyReward>& table = GameConfig::Instance->rewards;
    // The shorter of table and calendar counts, so that neither is read past its end.
    poolLength = int(std::min(table.size(), listRewardObjects.size()));
    for (size_t day = 0; day < size_t(poolLength); ++day) listRewardObjects[day]->Get(table[day]);
    Notification();
}

void DailyRewardPopUp::Notification() {
    // With all days claimed nothing is scheduled. An empty table with no claims passes on, so that
    // ShowShop still gets its turn.
    if (DaysClaimed() > 0 && DaysClaimed() >= poolLength) return;
    // The first gift waits for no date, as there is no claim to count from.
    const bool waiting = poolLength > 0 && (DaysClaimed() == 0 || IsNewDay());
    notification->SetActive(waiting);
    if (waiting && Random::Play().Chance(GameConfig::Instance->percentShowDailyReward)) {
        Invoke(kSecondsBeforePick, {this, &DailyRewardPopUp::ShowPopup});
    } else {
        Invoke(kSecondsBeforePick, {this, ShowShop});
    }
}

void DailyRewardPopUp::ShowShop() {
    // EndTutorialPhase runs first and changes the saved phase. On the visit that ends the tutorial
    // it returns true, and the wheel stays shut.
    if (!EndTutorialPhase() && SpinPopUp::show) SpinPopUp::Instance->SetActive(true);
}

void DailyRewardPopUp::OnEnable() {
    StartRoutine(DropIn({10, 50, 20, 40, 30}));
    // This overlay comes quicker than the others.
    Tweens::Kill(*fill);
    Flourish::Fade(*fill, fillAmount, speedVibrate);
    // The days drop their marks when they are disabled, so each opening sets them again.
    ShowRewards();
    PlaySound(&SoundManager::ShowPopup);
    SendLogEvent("OPEN_DAILY");
}

void DailyRewardPopUp::ShowRewards() {
    // This test must come first: it keeps Offer from indexing past the days, also when there are
    // none.
    if (DaysClaimed() >= poolLength) return FullClaimed();
    if (DaysClaimed() == 0) return FisrtClaim();
    IsNewDay() ? NoneClaim() : Claimed();
}

void DailyRewardPopUp::NoneClaim() {
    // Notes for which count a new day has been shown, and saves only a change. With 3 claimed it
    // becomes 3; the claim then raises `dailyRewarded` to 4, and the difference tells Claimed that
    // the gift was taken.
    if (std::exchange(DataPlayer::dailyReward, DaysClaimed()) != DaysClaimed())
        DataPlayer::Set(DataPlayer::Species::dailyReward);
    Offer(DaysClaimed());
}

void DailyRewardPopUp::Claimed() {
    MarkClaimed(DaysClaimed());
    // They are level when a new day has been shown and the clock was then set back: no button fits that.
    if (DataPlayer::dailyReward != DaysClaimed()) SetCollected(true);
}

void DailyRewardPopUp::FullClaimed() {
    MarkClaimed(int(listRewardObjects.size()));
    SetCollected(true);
}

void DailyRewardPopUp::Offer(int day) {
    MarkClaimed(day);
    // `day` is also the number of days claimed: with 3 claimed, indices 0 to 2 are marked and
    // index 3 is offered.
    listRewardObjects[size_t(day)]->Can();
    SetCollected(false);
}

void DailyRewardPopUp::MarkClaimed(int days) const {
    for (size_t day = 0; day < size_t(days); ++day) listRewardObjects[day]->Active();
}

void DailyRewardPopUp::SetCollected(bool taken) {
    collected = taken;
    buttonOn->SetActive(!taken);
    buttonOff->SetActive(taken);
}

void DailyRewardPopUp::Reward() {
    // Stops a second tap from taking the next day's gift as well.
    if (collected) return;
    SetCollected(true);
    notification->SetActive(false);
    const std::vector<DailyReward>& table = GameConfig::Instance->rewards;
    const auto day = size_t(DaysClaimed());
    // A shorter remote table may have come since the days were filled.
    if (day >= table.size()) return;

    // The stamp is what IsNewDay compares with, so from here on the next gift waits for another
    // date.
    TimeStamp::StoreNow(DataString::TIMEREWARD);
    listRewardObjects[day]->Active();
    popupCollect->Get(table[day]);
    // Raised only after `day` has served as index. The event below uses the new count, so the
    // first claim logs day 1.
    DataPlayer::dailyRewarded = int(day) + 1;
    DataPlayer::Set(DataPlayer::Species::dailyRewarded);
    popupCollect->SetActive(true);
    SendLogEvent(fmt::format("DAILY_CLAIM_DAY_{}", DataPlayer::dailyRewarded));
}

Routine DailyRewardPopUp::Leave() {
    constexpr float kShallowDip = -20;
    // The wheel must wait for this, or it would open over the closing window.
    co_await Dismiss(kShallowDip, Fading::AtOnce);
    // Both twins go off; SetCollected lights the right one at the next opening.
    buttonOn->SetActive(false);
    buttonOff->SetActive(false);
    ShowShop();
}
