// Wraps the first ad network: one request at a time, and every event moved to the main thread.
#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/outside/DisplayAdClient.h"
#include "services/ads/AdTypes.h"

class AdMobAds : public Tracked {
public:
    /// With `testAd` the units are replaced by the network's test units.
    AdMobAds(DisplayAdClient& client, AdNetwork units, IOnAdMobAds& listener, bool testAd);

    void LoadInterstitial();
    /// With none loaded, the listener hears at once that it has closed.
    void ShowInterstitial();
    bool IsInterstitialReady() const { return interstitial && interstitial->IsLoaded(); }

    void LoadVideo();
    void ShowVideo();
    bool IsVideoReady() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

    void LoadBanner(AdSizeBanner size, AdPositionBanner position);
    void ShowBanner();
    void HideBanner();
    void RemoveBanner() { bannerView.reset(); }
    float GetBannerHeight() const { return bannerView ? bannerView->Pixels().y : 0; }
    float GetBannerWidth() const { return bannerView ? bannerView->Pixels().x : 0; }

    /// Hands the results that have come since the last frame to the listener.
    void Update();

private:
    /// A listener for any thread, which has `handler` called at the start of the next tick.
    AdListener OnMainThread(void (AdMobAds::*handler)(const AdEvent&));
    void OnInterstitialEvent(const AdEvent& event);
    void OnVideoEvent(const AdEvent& event);
    void OnBannerEvent(const AdEvent& event);

    DisplayAdClient& client;
    AdNetwork adNetwork;
    IOnAdMobAds& onAdMob;
    std::unique_ptr<FullScreenAd> interstitial, rewardBasedVideo;
    std::unique_ptr<BannerAd> bannerView;

    bool isRequestAdsInterstitial = false, isLoadingVideo = false;
    bool isVideoReward = false;
    // Waiting for `Update`.
    bool isInterstitialClosed = false, isInterstitialFail = false, isVideoRewardClosed = false;
};
