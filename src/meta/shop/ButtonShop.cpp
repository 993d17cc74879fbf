/*
 * Runs the free offers of the shop, each a gift for a video followed by a cooldown. Watched
 * delivers the gift, stores the cooling flag and a time stamp, and starts the countdown. Whenever
 * the button is enabled or the game resumes, the time left is worked out afresh from that stamp.
 * The countdown clears the flag when it reaches zero, which opens the offer again.
 */
#include "meta/shop/ButtonShop.h"

#include <limits>

#include "core/DataString.h"
#include "core/config/GameConfig.h"
#include "core/kit/Debug.h"
#include "core/progress/DataPlayer.h"
#include "meta/TimeStamp.h"
#include "services/ads/Ads.h"
#include "services/analytics/ProjectFirebase.h"

// What sets one video offer apart from the other. The cooling flag is a reference, so writing
// through it changes the player's data; the cooldown is a member pointer, looked up in
// GameConfig::Instance at each use.
struct ButtonShop::FreeOffer {
    Reward gift;
    int& cooling;
    DataPlayer::Species coolingSpecies;
    int GameConfig::*cooldown;
    std::string_view stampKey, event;
};

const ButtonShop::FreeOffer& ButtonShop::Offer() const {
    static constexpr FreeOffer kCoins{{SpeciesReward::Coins, 500},    DataPlayer::coinVideo,
                                      DataPlayer::Species::coinVideo, &GameConfig::coinVideo,
                                      DataString::TIMECOINVIDEO,      "SHOP_WATCH_VIDEO_GET_FREE_COIN"};
    static constexpr FreeOffer kBoomerangs{
        {SpeciesReward::Boomerang, 5}, DataPlayer::bumerangVideo,     DataPlayer::Species::bumerangVideo,
        &GameConfig::boomerangVideo,   DataString::TIMEBUMERANGVIDEO, "SHOP_WATCH_VIDEO_GET_BOOMERANG"};
    // Everything but coinVideo gets the boomerang offer, so Goods and CheckCooldown rule out `buy`
    // before they ask.
    return equipment == Equipment::coinVideo ? kCoins : kBoomerangs;
}

Reward ButtonShop::Goods() const {
    return equipment == Equipment::buy ? PopupShop::Goods(sort) : Offer().gift;
}

void ButtonShop::OnApplicationPause(bool paused) {
    // The routine does not run on through a pause. Resuming reads the stamp again, so the time
    // away counts towards the cooldown.
    paused ? coroutine.Stop() : CheckCooldown();
}

void ButtonShop::WatchVideo(Callback<> closedEarly) {
    if (!Offer().cooling && Ads::IsVideoReady())
        Ads::WatchVideo({this, &ButtonShop::Watched}, std::move(closedEarly));
}

void ButtonShop::Watched() {
    // Checked again because the cooldown may have begun since the video was started; a second
    // callback then gives nothing.
    if (Offer().cooling) return;
    PopupShop::instance->Deliver(Offer().gift);
    SetCooling(true);
    TimeStamp::StoreNow(Offer().stampKey);
    StartCountdown(*GameConfig::Instance.*Offer().cooldown);
    SendLogEvent(Offer().event);
}

void ButtonShop::CheckCooldown() {
    // The cooldown's length is read through GameConfig::Instance, so nothing can be resumed before
    // that exists.
    if (equipment == Equipment::buy || !Offer().cooling || !GameConfig::Instance) return;
    equipment == Equipment::coinVideo ? CheckCoin() : CheckBumerang();
}

void ButtonShop::CheckCoin() {
    const std::string_view key = Offer().stampKey;
    DEBUG::Log(Object().name, " CheckCoin now = " + TimeStamp::Text(Device::Current().Now()));
    DEBUG::Log(Object().name, " CheckCoin old = " + TimeStamp::Text(TimeStamp::Read(key)));
    DEBUG::Log(Object().name, " CheckCoin span = " + std::to_string(TimeStamp::SecondsSince(key)));
    ResumeCountdown();
}

void ButtonShop::ResumeCountdown() {
    // With a cooldown of 300 seconds and 120 gone by, 180 are left. After 400 the result is -100,
    // which the clamp turns into 0.
    const double left = *GameConfig::Instance.*Offer().cooldown - TimeStamp::SecondsSince(Offer().stampKey);
    // Clamped while still a double, since converting one outside the range of int is undefined.
    StartCountdown(int(std::clamp<double>(left, 0, std::numeric_limits<int>::max())));
}

void ButtonShop::SetCooling(bool cooling) const {
    Offer().cooling = cooling;
    DataPlayer::Set(Offer().coolingSpecies);
}

void ButtonShop::StartCountdown(int seconds) {
    // An earlier countdown must end first, or two would write to the same text.
    coroutine.Stop();
    coroutine = StartRoutine(CountDown(seconds));
}

// Zero seconds skips the loop, so an expired cooldown is cleared without a wait.
Routine ButtonShop::CountDown(int seconds) {
    for (; seconds > 0; --seconds) {
        text->text = TimeStamp::Countdown(seconds);
        co_await Wait::RealSeconds(1);
    }
    SetCooling(false);
    text->text = kAvailable;
}
