// The first ad network: interstitials, one rewarded video and banners, each loaded on request.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Math.h"

struct AdEvent {
    enum class Kind { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeavingApplication };

    Kind kind = Kind::Loaded;
    std::string text;  ///< Why a load failed, or the type of the reward.
    int amount = 0;    ///< Of the reward.
};

/// Called on any thread, one event at a time, and perhaps after the ad is gone.
using AdListener = std::function<void(const AdEvent&)>;

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    /// Uses the loaded ad up.
    virtual void Show() = 0;
};

class BannerAd {
public:
    enum class Size { Standard, FullWidth };
    enum class Edge { Top, Bottom };

    virtual ~BannerAd() = default;

    virtual void Load() = 0;
    virtual void SetShown(bool shown) = 0;
    virtual Vec2 Pixels() const = 0;
};

class DisplayAdClient {
public:
    virtual ~DisplayAdClient() = default;

    virtual std::unique_ptr<FullScreenAd> MakeInterstitial(const std::string& unit, AdListener listener) = 0;
    /// The game makes one, and loads it again for every showing.
    virtual std::unique_ptr<FullScreenAd> MakeRewardedVideo(const std::string& unit, AdListener listener) = 0;
    virtual std::unique_ptr<BannerAd> MakeBanner(const std::string& unit, BannerAd::Size size,
                                                 BannerAd::Edge edge, AdListener listener) = 0;
};
