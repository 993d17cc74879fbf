// Shows interstitials and rewarded videos from whichever of two networks has one, and loads ahead.
#pragma once

#include <optional>

#include "core/flow/Singleton.h"
#include "services/ads/AdMobAds.h"
#include "services/ads/VideoNetworkAds.h"

/// Screens mostly go through the shorthand in Ads.h.
class AdsGameManager : public Singleton<AdsGameManager>, public IOnAdMobAds, public IOnVideoNetworkAds {
public:
    bool testAd = false;
    std::string ADMOB_BANNER_ID_ANDROID, ADMOB_INTERSTITIAL_ID_ADROID, ADMOB_REWARDVIDEO_ID_ADROID;
    std::string VIDEO_NETWORK_GAME_ID_ANDROID;
    // For a port whose client wants an application identifier, or that runs on the other kind of phone.
    std::string ADMOB_APP_ID_ANDROID, ADMOB_APP_ID_IOS, VIDEO_NETWORK_GAME_ID_IOS;
    std::string ADMOB_BANNER_ID_IOS, ADMOB_INTERSTITIAL_ID_IOS, ADMOB_REWARDVIDEO_ID_IOS;

    PriorityVideo priorityVideo = PriorityVideo::NetworkVideo;
    int timeOutLoadVideoNetwork = 10;  ///< Seconds.
    bool autoCountDelayShowInterstitial = false;
    AdSizeBanner adSizeBanner = AdSizeBanner::BANNER;
    AdPositionBanner adPositionBanner = AdPositionBanner::BOTTOM;
    float timeDelayStartReloadBanner = 0;
    int maxTimesAutoReloadBanner = 0;

    /// The cooldown after an interstitial is over.
    bool IsDelayShowInterstitial = true;
    std::string messageDebug;  ///< The last failure.

    void InitInAwake() override;
    /// Empties the log on the screen.
    static void ClearLog();

    /// Calls back once: when the interstitial is over, or at once when none is ready.
    void ShowInterstitial(Callback<> completed);
    /// The same, but shows none during the cooldown.
    void ShowInterstitialWithCheckDelayTime(Callback<> completed);
    bool IsInterstitialReady() const;
    void LoadInterstitial();

    /// Calls `checkComplete` at once when a video is ready; otherwise the loading overlay decides.
    void CheckReloadVideo(Callback<> checkComplete, Callback<> failed);
    /// True: the reward was earned. False: the first network's video was closed early. A video that is
    /// skipped on the second network, or cannot be shown, gives no call at all.
    void ShowVideo(Callback<bool> completed);
    bool IsVideoReady() const;
    void LoadVideo();

    // The game shows no banner, but a port can.
    void LoadBanner();
    void ShowBanner();
    void HideBanner();

    void AdMobOnAdLoadedBanner() override;
    void AdMobOnAdFailedToLoadBanner() override;
    void AdMobOnAdClosedInterstitial() override;
    void AdMobOnAdFailedToLoadInterstitial() override { NoteFailure("Load Interstitial AdMob failed"); }
    void AdMobVideoFinished(bool isReward) override;
    void AdMobVideoLoadFailed() override { NoteFailure("Load Video AdMob failed"); }
    void NetworkVideoFinished() override;
    void NetworkVideoLoadFailed() override { NoteFailure("Load Video VideoNetwork failed"); }

private:
    void Start() override;
    void Update() override;
    bool HasNetworks() const { return adMobAds && videoNetworkAds; }
    void CountCooldown();
    void FinishInterstitial();
    void ReloadBanner();
    void NoteFailure(std::string_view failure);

    std::optional<AdMobAds> adMobAds;
    std::optional<VideoNetworkAds> videoNetworkAds;
    Callback<bool> onWatchVideoCompleted;
    Callback<> onShowInterstitialCompleted;
    float countTimeDelayShowInterstitial = 0;

    bool isLoadBannerDone = false;
    float timeDelayReloadBanner = 0;
    int countAutoReloadBanner = 0;
    RoutineHandle pendingBannerReload;
    std::string TAG;
};
