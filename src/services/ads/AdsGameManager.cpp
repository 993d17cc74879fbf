/*
 * Picks one of two ad networks for a showing and routes the networks' listener calls back to the
 * screen that asked. Start builds a wrapper for each client it finds and schedules the first load;
 * later, a finished rewarded video or a closed AdMob interstitial starts the next one. One stored
 * callback for interstitials and one for videos tie a request to its result, so a new request
 * replaces the callback before it. Showing needs both networks, while loading makes do with
 * either. Update drives the interstitial cooldown.
 */
#include "services/ads/AdsGameManager.h"

#include <fmt/format.h>

#include "core/config/GameConfig.h"
#include "core/kit/Debug.h"
#include "core/kit/Utillib.h"
#include "engine/outside/Outside.h"
#include "services/ads/AdConfiguration.h"
#include "services/ads/ControlLoadingVideo.h"

namespace {

constexpr float kFirstLoadDelay = 3;
constexpr std::string_view kRewarded = VideoNetworkAds::PLACEMENT_ID_REWARDED_VIDEO;
constexpr std::string_view kSkippable = VideoNetworkAds::PLACEMENT_ID_VIDEO;

}  // namespace

void AdsGameManager::InitInAwake() {
    timeDelayReloadBanner = timeDelayStartReloadBanner;
    TAG = Object().name + "\t";
}

void AdsGameManager::Start() {
    // A client that is not found leaves its optional empty, which is what HasNetworks and the load
    // methods test.
    if (auto* client = Outside::Find<DisplayAdClient>()) {
        const AdNetwork units{.nameAdNetwork = AdNetworkName::kDisplay,
                              .banner = ADMOB_BANNER_ID_ANDROID,
                              .interstitial = ADMOB_INTERSTITIAL_ID_ADROID,
                              .video = ADMOB_REWARDVIDEO_ID_ADROID};
        adMobAds.emplace(*client, units, *this, testAd);
    }
    if (auto* client = Outside::Find<VideoAdClient>()) {
        videoNetworkAds.emplace(*client, *this, VIDEO_NETWORK_GAME_ID_ANDROID, *this,
                                timeOutLoadVideoNetwork);
    }
    const auto loadAhead = [this] {
        LoadInterstitial();
        LoadVideo();
    };
    StartRoutine(Utillib::StartDelay(kFirstLoadDelay, {this, loadAhead}));
}

void AdsGameManager::Update() {
    CountCooldown();
    if (adMobAds) adMobAds->Update();
}

void AdsGameManager::ClearLog() {
    DEBUG::ClearLog();
}

void AdsGameManager::NoteFailure(std::string_view failure) {
    messageDebug = TAG + std::string(failure);
    DEBUG::LogError(messageDebug);
}

// Interstitials.

void AdsGameManager::ShowInterstitial(Callback<> completed) {
    DEBUG::Log(TAG + "Call ShowInterstitial");
    // The branches below dereference both optionals without a test, so both must be filled. With
    // only one network the caller goes on at once, without an ad.
    if (!HasNetworks()) {
        completed();
        DEBUG::LogError(fmt::format("{}adMobAds exists: {}", TAG, adMobAds.has_value()));
        return DEBUG::LogError(fmt::format("{}VideoNetwork exists: {}", TAG, videoNetworkAds.has_value()));
    }
    // Stored because the first network reports the close through AdMobOnAdClosedInterstitial,
    // which has no argument to carry it.
    onShowInterstitialCompleted = completed;
    if (adMobAds->IsInterstitialReady()) {
        adMobAds->ShowInterstitial();
    } else if (videoNetworkAds->IsVideoReady(kSkippable)) {
        // Finished and skipped both count as shown and go through FinishInterstitial, which can
        // start the cooldown. A failure calls `completed` directly and starts none.
        const Callback<> shown{this, &AdsGameManager::FinishInterstitial};
        videoNetworkAds->ShowVideo(kSkippable, shown, shown, completed);
    } else {
        completed();
    }
}

void AdsGameManager::ShowInterstitialWithCheckDelayTime(Callback<> completed) {
    // Both flags are needed: with the automatic count off, the caller goes on without an ad even
    // though no cooldown is running.
    if (IsDelayShowInterstitial && autoCountDelayShowInterstitial)
        return ShowInterstitial(std::move(completed));
    DEBUG::LogError(IsDelayShowInterstitial
                        ? TAG + "The interstitial cooldown is switched off"
                        : fmt::format("{}Cooling down: {} of {} s", TAG, countTimeDelayShowInterstitial,
                                      GameConfig::delayTimeForShowInterstitial));
    completed();
}

bool AdsGameManager::IsInterstitialReady() const {
    return HasNetworks() && (adMobAds->IsInterstitialReady() || videoNetworkAds->IsVideoReady(kSkippable));
}

void AdsGameManager::LoadInterstitial() {
    DEBUG::Log(TAG + "Call LoadInterstitial");
    if (adMobAds) adMobAds->LoadInterstitial();
}

void AdsGameManager::AdMobOnAdClosedInterstitial() {
    FinishInterstitial();
    LoadInterstitial();
}

void AdsGameManager::FinishInterstitial() {
    onShowInterstitialCompleted();
    // The cooldown starts only when something counts it down again; otherwise the flag would stay
    // false for good.
    if (autoCountDelayShowInterstitial) IsDelayShowInterstitial = false;
}

void AdsGameManager::CountCooldown() {
    if (IsDelayShowInterstitial || !autoCountDelayShowInterstitial) return;
    countTimeDelayShowInterstitial += Time::Delta();
    // The sum must exceed the limit: with a limit of 30, a sum of exactly 30 waits one more frame.
    // The excess is dropped when the count returns to 0.
    if (countTimeDelayShowInterstitial <= float(GameConfig::delayTimeForShowInterstitial)) return;
    countTimeDelayShowInterstitial = 0;
    IsDelayShowInterstitial = true;
    // The end of the cooldown doubles as a retry for an interstitial that failed to load.
    // LoadInterstitial reaches only the first network.
    if (IsInterstitialReady()) return;
    DEBUG::LogError(TAG + " Auto reload Interstitial");
    LoadInterstitial();
}

// Rewarded videos.

void AdsGameManager::CheckReloadVideo(Callback<> checkComplete, Callback<> failed) {
    if (IsVideoReady()) return checkComplete();
    // The overlay looks for the video itself when its wait ends, so the load below needs no
    // callback.
    ControlLoadingVideo::Instance->Show(std::move(checkComplete), std::move(failed));
    LoadVideo();
}

void AdsGameManager::ShowVideo(Callback<bool> completed) {
    onWatchVideoCompleted = std::move(completed);
    if (!HasNetworks()) return;
    const bool first = adMobAds->IsVideoReady(), second = videoNetworkAds->IsVideoReady(kRewarded);
    // With both videos ready, priorityVideo decides; with one ready, that one is shown whatever
    // the priority. The second network gets no callbacks here because its rewarded result arrives
    // through NetworkVideoFinished.
    if (second && (!first || priorityVideo == PriorityVideo::NetworkVideo)) {
        videoNetworkAds->ShowVideo(kRewarded, nullptr, nullptr, nullptr);
    } else if (first) {
        adMobAds->ShowVideo();
    }
}

bool AdsGameManager::IsVideoReady() const {
    if (HasNetworks()) return adMobAds->IsVideoReady() || videoNetworkAds->IsVideoReady(kRewarded);
    DEBUG::LogError(TAG + "adMobAds or videoNetworkAds does not exist");
    return false;
}

void AdsGameManager::LoadVideo() {
    if (adMobAds) adMobAds->LoadVideo();
    if (videoNetworkAds) videoNetworkAds->LoadVideo(kRewarded);
}

void AdsGameManager::AdMobVideoFinished(bool isReward) {
    DEBUG::Log(TAG +
               (onWatchVideoCompleted ? "Calling onWatchVideoCompleted" : "onWatchVideoCompleted is empty"));
    onWatchVideoCompleted(isReward);
    adMobAds->LoadVideo();
}

// VideoNetworkAds calls this only for a video watched to its end, so the result is always true.
void AdsGameManager::NetworkVideoFinished() {
    onWatchVideoCompleted(true);
    videoNetworkAds->LoadVideo(kRewarded);
}

// The banner.

void AdsGameManager::LoadBanner() {
    if (adMobAds) adMobAds->LoadBanner(adSizeBanner, adPositionBanner);
}

void AdsGameManager::ShowBanner() {
    if (adMobAds) adMobAds->ShowBanner();
    DEBUG::Log(TAG + "ShowBanner");
}

void AdsGameManager::HideBanner() {
    if (adMobAds) adMobAds->HideBanner();
    DEBUG::Log(TAG + "HideBanner");
}

void AdsGameManager::AdMobOnAdLoadedBanner() {
    isLoadBannerDone = true;
    DEBUG::Log(TAG + "Banner loaded");
    // A reload still waiting would request another banner after this one has loaded.
    pendingBannerReload.Stop();
}

void AdsGameManager::AdMobOnAdFailedToLoadBanner() {
    DEBUG::LogError(TAG + "Load Banner AdMob failed");
    // Neither the count nor the loaded flag is reset, so the limit covers the manager's whole
    // life. With a limit of 2, the third failure gives up; the default of 0 allows no retry.
    if (!Utillib::CheckConnection() || countAutoReloadBanner >= maxTimesAutoReloadBanner || isLoadBannerDone)
        return;
    ++countAutoReloadBanner;
    pendingBannerReload =
        StartRoutine(Utillib::StartDelay(timeDelayReloadBanner, {this, &AdsGameManager::ReloadBanner}));
}

void AdsGameManager::ReloadBanner() {
    // Raised before the load, so the next failure waits one step longer: with a step of 5 the
    // waits are 5, 10 and 15 seconds.
    timeDelayReloadBanner += timeDelayStartReloadBanner;
    DEBUG::Log(fmt::format("{}Start reload banner _timeDelayReloadBanner = {}", TAG, timeDelayReloadBanner));
    LoadBanner();
}
