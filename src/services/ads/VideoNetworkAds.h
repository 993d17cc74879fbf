// Wraps the second ad network, which loads by itself: this only asks whether a placement is ready.
#pragma once

#include "engine/outside/VideoAdClient.h"
#include "engine/scene/Component.h"
#include "services/ads/AdTypes.h"

class VideoNetworkAds : public Tracked {
public:
    static constexpr std::string_view PLACEMENT_ID_REWARDED_VIDEO = "rewardedVideo";
    /// A skippable video that serves as an interstitial.
    static constexpr std::string_view PLACEMENT_ID_VIDEO = "video";

    /// Its waits run on `owner`.
    VideoNetworkAds(VideoAdClient& client, Component& owner, const std::string& gameId,
                    IOnVideoNetworkAds& listener, int timeOutLoadVideoNetwork);

    /// Reports to the listener now if the placement is ready, else after the time-out.
    void LoadVideo(std::string_view placementId);
    /// The listener hears only of the rewarded placement.
    void ShowVideo(std::string_view placementId, Callback<> finished, Callback<> skipped, Callback<> failed);
    bool IsVideoReady(std::string_view placementId) const {
        return client.IsSupported() && client.IsReady(placementId);
    }

private:
    /// Travels with its showing, so that a later request cannot be mistaken for it.
    struct Request {
        bool rewarded = false;
        Callback<> videoFinished, videoSkipped, videoFailed;
    };

    void CheckAgain();
    void OnShowResult(const Request& request, VideoAdClient::ShowResult result) const;

    VideoAdClient& client;
    Component& owner;
    IOnVideoNetworkAds& onVideoNetworkAds;
    int timeOutLoadVideoNetwork;
};
