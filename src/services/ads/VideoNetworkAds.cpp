/*
 * Puts a listener and a set of callbacks for each showing in front of the video ad client.
 * LoadVideo either reports at once or starts a timer on the owner, after which CheckAgain reports
 * what it finds. ShowVideo packs its callbacks into a Request that comes back with the result, and
 * OnShowResult tells the listener first and then runs the matching callback.
 */
#include "services/ads/VideoNetworkAds.h"

#include <fmt/format.h>

#include "core/kit/Debug.h"
#include "core/kit/Utillib.h"
#include "services/ads/AdConfiguration.h"

namespace {
constexpr std::string_view TAG = AdNetworkName::kVideo;
}

VideoNetworkAds::VideoNetworkAds(VideoAdClient& client, Component& owner, const std::string& gameId,
                                 IOnVideoNetworkAds& listener, int timeOutLoadVideoNetwork)
    : client(client),
      owner(owner),
      onVideoNetworkAds(listener),
      timeOutLoadVideoNetwork(timeOutLoadVideoNetwork) {
    // On an unsupported device the client stays uninitialised, and IsVideoReady answers false
    // without asking it about a placement.
    if (client.IsSupported()) client.Initialize(gameId, false);
}

void VideoNetworkAds::LoadVideo(std::string_view placementId) {
    if (!client.IsSupported()) {
        DEBUG::LogError(TAG, "Not supported on this device");
        return onVideoNetworkAds.NetworkVideoLoadFailed();
    }
    if (client.IsReady(placementId)) return onVideoNetworkAds.NetworkVideoLoaded();
    DEBUG::Log(TAG, fmt::format("HandlStartAfterDelay timeDelay = {}", timeOutLoadVideoNetwork));
    // Nothing cancels an earlier wait, so two calls while no video is ready lead to two reports.
    owner.StartRoutine(
        Utillib::StartDelay(float(timeOutLoadVideoNetwork), {this, &VideoNetworkAds::CheckAgain}));
}

void VideoNetworkAds::CheckAgain() {
    if (IsVideoReady(PLACEMENT_ID_REWARDED_VIDEO)) {
        onVideoNetworkAds.NetworkVideoLoaded();
        DEBUG::Log(TAG, "HandleStartAfterDelay Video loaded");
    } else {
        onVideoNetworkAds.NetworkVideoLoadFailed();
        DEBUG::LogError(TAG, "HandleStartAfterDelay Video load failed");
    }
}

void VideoNetworkAds::ShowVideo(std::string_view placementId, Callback<> finished, Callback<> skipped,
                                Callback<> failed) {
    if (!IsVideoReady(placementId)) {
        onVideoNetworkAds.NetworkVideoLoadFailed();
        failed();
        return DEBUG::LogError(TAG, fmt::format("Not ready: {}", placementId));
    }
    // The callbacks are moved only after the readiness test, which may still need `failed`.
    // Keeping a flag instead of the placement's name means that the request does not depend on the
    // caller's text staying alive.
    const Request request{placementId == PLACEMENT_ID_REWARDED_VIDEO, std::move(finished), std::move(skipped),
                          std::move(failed)};
    client.Show(placementId,
                {this, [this, request](VideoAdClient::ShowResult result) { OnShowResult(request, result); }});
    DEBUG::Log(TAG, fmt::format("Showing {}", placementId));
}

void VideoNetworkAds::OnShowResult(const Request& request, VideoAdClient::ShowResult result) const {
    const auto& [rewarded, videoFinished, videoSkipped, videoFailed] = request;
    switch (result) {
        case VideoAdClient::ShowResult::Failed:
            DEBUG::LogError(TAG, "Video failed to show");
            if (rewarded) onVideoNetworkAds.NetworkVideoLoadFailed();
            return videoFailed();
        case VideoAdClient::ShowResult::Skipped:
            DEBUG::LogWarning(TAG, "Video was skipped - Do NOT reward the player");
            if (rewarded) onVideoNetworkAds.NetworkVideoSkipped();
            return videoSkipped();
        case VideoAdClient::ShowResult::Finished:
            // The listener pays out the reward on this call, so a skippable video must not reach
            // it: its end is told through its callbacks alone.
            if (rewarded) onVideoNetworkAds.NetworkVideoFinished();
            return videoFinished();
    }
}
