/*
 * Drives the interstitial, the rewarded video and the banner of one ad client, and reports to one
 * listener. Events pass through OnMainThread into the engine's mailbox and then reach the handler
 * of their format. Finished loads, and failed loads of a video, go straight from there to the
 * listener. Closed ads and failed interstitial loads only raise flags, which Update turns into
 * calls, so Update has to run regularly for them to arrive.
 */
#include "services/ads/AdMobAds.h"

#include <fmt/format.h>

#include "core/kit/Debug.h"
#include "engine/Engine.h"

namespace {

using Kind = AdEvent::Kind;

constexpr std::string_view TAG = "AdMobAds \t";

void LogLoadFailure(std::string_view handler, const AdEvent& event) {
    DEBUG::LogError(TAG, fmt::format("{} event received with message: {}", handler, event.text));
}

}  // namespace

// The client and the listener are held by reference and must outlive this object. The units are
// settled here, before any ad is made from them.
AdMobAds::AdMobAds(DisplayAdClient& client, AdNetwork units, IOnAdMobAds& listener, bool testAd)
    : client(client), adNetwork(std::move(units)), onAdMob(listener) {
    if (!testAd) return;
    DEBUG::LogWarning(TAG, "Test Ad : Active");
    DEBUG::LogWarning(TAG, "Replace all key AdMob into key test");
    // The values follow the order of the fields in AdNetwork. The network keeps its own name; only
    // the units change.
    adNetwork = {adNetwork.nameAdNetwork, KeyTestAdMob::banner, KeyTestAdMob::interstitial,
                 KeyTestAdMob::native, KeyTestAdMob::video};
    DEBUG::LogWarning(TAG, "Key AdMob\n" + adNetwork.GetString());
}

// An ad that is ready is reported at once, inside this call. Otherwise the ad object is made on
// first use and kept for later loads.
void AdMobAds::LoadInterstitial() {
    if (IsInterstitialReady()) return onAdMob.AdMobOnAdLoadedInterstitial();
    if (!interstitial)
        interstitial =
            client.MakeInterstitial(adNetwork.interstitial, OnMainThread(&AdMobAds::OnInterstitialEvent));
    // The exchange returns the old value: the first call sees false and loads, a second sees true
    // and does nothing. The flag falls again when the load succeeds or fails.
    if (!std::exchange(isRequestAdsInterstitial, true)) interstitial->Load();
}

void AdMobAds::ShowInterstitial() {
    // This call to the listener comes before the function returns, while a real closing is
    // reported from Update.
    if (!IsInterstitialReady()) return onAdMob.AdMobOnAdClosedInterstitial();
    DEBUG::Log(TAG, "ShowInterstitial AdMob");
    interstitial->Show();
}

void AdMobAds::LoadVideo() {
    // A repeated call is dropped without a word to the listener, which still hears the result of
    // the request under way. Unlike LoadInterstitial, this does not ask whether a video is ready
    // already.
    if (std::exchange(isLoadingVideo, true))
        return DEBUG::Log(TAG, "Đang load video, không thực hiện load lại");
    if (!rewardBasedVideo)
        rewardBasedVideo = client.MakeRewardedVideo(adNetwork.video, OnMainThread(&AdMobAds::OnVideoEvent));
    rewardBasedVideo->Load();
}

void AdMobAds::ShowVideo() {
    if (!IsVideoReady()) {
        // The listener has no callback for a failed show, so it hears of a failed load.
        onAdMob.AdMobVideoLoadFailed();
        return DEBUG::LogError(TAG, "ShowVideo Failed");
    }
    DEBUG::Log(TAG, "Show video AdMod");
    rewardBasedVideo->Show();
}

// Each call makes a new banner. The old one is released only once the new one exists, and its
// shown or hidden state is not carried over.
void AdMobAds::LoadBanner(AdSizeBanner size, AdPositionBanner position) {
    bannerView = client.MakeBanner(
        adNetwork.banner, size == AdSizeBanner::BANNER ? BannerAd::Size::Standard : BannerAd::Size::FullWidth,
        position == AdPositionBanner::TOP ? BannerAd::Edge::Top : BannerAd::Edge::Bottom,
        OnMainThread(&AdMobAds::OnBannerEvent));
    bannerView->Load();
}

// Without a banner nothing happens, and the wish is not remembered for one that is loaded later.
// The same holds for HideBanner.
void AdMobAds::ShowBanner() {
    if (bannerView) bannerView->SetShown(true);
}

void AdMobAds::HideBanner() {
    if (bannerView) bannerView->SetShown(false);
}

// Each flag is cleared before its callback runs, so an event raised from within the callback is
// kept for the next call. Two closings of the same kind between calls count as one.
void AdMobAds::Update() {
    if (std::exchange(isVideoRewardClosed, false)) onAdMob.AdMobVideoFinished(isVideoReward);
    if (std::exchange(isInterstitialClosed, false)) onAdMob.AdMobOnAdClosedInterstitial();
    if (std::exchange(isInterstitialFail, false)) onAdMob.AdMobOnAdFailedToLoadInterstitial();
}

// The sender and the callback are made now, so the returned function touches no member of this
// object when another thread runs it. The event is copied into the posted task, since the
// reference may not last until delivery.
AdListener AdMobAds::OnMainThread(void (AdMobAds::*handler)(const AdEvent&)) {
    return [sender = Engine::Current().mailbox.MakeSender(),
            deliver = Callback<const AdEvent&>(this, handler)](const AdEvent& event) {
        sender.Post([deliver, event] { deliver(event); });
    };
}

void AdMobAds::OnInterstitialEvent(const AdEvent& event) {
    switch (event.kind) {
        case Kind::Loaded:
            DEBUG::Log(TAG, "HandleAdLoadedInterstitial event received");
            isRequestAdsInterstitial = false;
            return onAdMob.AdMobOnAdLoadedInterstitial();
        case Kind::FailedToLoad:
            isInterstitialFail = true;
            // Lowered at once although the listener hears of the failure from Update, so it can
            // ask for another load in that callback.
            isRequestAdsInterstitial = false;
            return LogLoadFailure("HandleFailedToReceiveAdInterstitial", event);
        case Kind::Opening: return DEBUG::Log(TAG, "HandleAdOpenedInterstitialEvent received");
        case Kind::Closed:
            isInterstitialClosed = true;
            return DEBUG::Log(TAG, "HandleAdClosedInterstitial event received");
        case Kind::LeavingApplication:
            return DEBUG::Log(TAG, "HandleAdLeavingApplicationInterstitial event received");
        default: return;
    }
}

// The reward and the closing are separate events. Started, Rewarded, Closed ends in
// AdMobVideoFinished(true); without Rewarded it ends in false. As the value is read in Update, a
// reward delivered after Closed but before that call still counts.
void AdMobAds::OnVideoEvent(const AdEvent& event) {
    switch (event.kind) {
        case Kind::Loaded:
            DEBUG::Log(TAG, "HandleRewardBasedVideoLoaded event received");
            // Must come before the listener is called: a LoadVideo from inside the callback would
            // otherwise be dropped as a repeat.
            isLoadingVideo = false;
            return onAdMob.AdMobVideoLoaded();
        case Kind::FailedToLoad:
            LogLoadFailure("HandleRewardBasedVideoFailedToLoad", event);
            isLoadingVideo = false;
            return onAdMob.AdMobVideoLoadFailed();
        case Kind::Opening: return DEBUG::Log(TAG, "HandleRewardBasedVideoOpened event received");
        case Kind::Started:
            isVideoReward = false;
            return DEBUG::Log(TAG, "HandleRewardBasedVideoStarted event received");
        case Kind::Rewarded:
            isVideoReward = true;
            return DEBUG::Log(TAG, fmt::format("HandleRewardBasedVideoRewarded event received for {} {}",
                                               event.amount, event.text));
        case Kind::Closed:
            isVideoRewardClosed = true;
            return DEBUG::Log(TAG, "HandleRewardBasedVideoClosed event received");
        case Kind::LeavingApplication:
            return DEBUG::Log(TAG, "HandleRewardBasedVideoLeftApplication event received");
    }
}

// Only a finished load goes on to the listener; the other events handled here end in the log.
void AdMobAds::OnBannerEvent(const AdEvent& event) {
    switch (event.kind) {
        case Kind::Loaded:
            DEBUG::Log(TAG, "HandleOnAdLoadedBanner event received");
            return onAdMob.AdMobOnAdLoadedBanner();
        case Kind::FailedToLoad: return LogLoadFailure("HandleOnAdFailedToLoadBanner", event);
        case Kind::Opening: return DEBUG::Log(TAG, "HandleOnAdOpenedBanner event received");
        case Kind::Closed: return DEBUG::Log(TAG, "HandleOnAdClosedBanner event received");
        case Kind::LeavingApplication:
            return DEBUG::Log(TAG, "HandleOnAdLeavingApplicationBanner event received");
        default: return;
    }
}
