/*
 * Turns a screen's request for a rewarded video into two steps, getting one ready and then showing
 * it, and rolls the chance that decides on an interstitial.
 */
#include "services/ads/Ads.h"

#include "core/config/GameConfig.h"
#include "engine/base/Random.h"
#include "services/ads/AdsGameManager.h"

bool Ads::IsVideoReady() {
    return AdsGameManager::Instance && AdsGameManager::Instance->IsVideoReady();
}

void Ads::WatchVideo(Callback<> onReward, Callback<> onClosedEarly) {
    AdsGameManager* ads = AdsGameManager::Instance.Get();
    // Without a manager neither callback runs, so a caller must not wait for one.
    if (!ads) return;
    const Callback<bool> onResult{ads, [=](bool earned) { earned ? onReward() : onClosedEarly(); }};
    ads->CheckReloadVideo({ads, [ads, onResult] { ads->ShowVideo(onResult); }}, nullptr);
}

void Ads::InterstitialByChance(int PercentAds::*chance, Callback<> then, Callback<> otherwise) {
    // The manager is tested first: without one no chance is drawn and the second case is taken.
    const bool show =
        AdsGameManager::Instance && Random::Play().Chance(GameConfig::Instance->percentAds.*chance);
    if (show) return AdsGameManager::Instance->ShowInterstitial(std::move(then));
    otherwise ? otherwise() : then();
}
