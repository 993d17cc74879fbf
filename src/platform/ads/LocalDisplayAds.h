// The first ad network, without a network. Like a real one, it raises its events from another thread.
#pragma once

#include "engine/outside/DisplayAdClient.h"

class LocalDisplayAds : public DisplayAdClient {
public:
    /// `inStock` says, whenever it is read, whether there is anything to show.
    explicit LocalDisplayAds(const bool& inStock) : inStock(inStock) {}

    std::unique_ptr<FullScreenAd> MakeInterstitial(const std::string& unit, AdListener listener) override;
    std::unique_ptr<FullScreenAd> MakeRewardedVideo(const std::string& unit, AdListener listener) override;
    std::unique_ptr<BannerAd> MakeBanner(const std::string& unit, BannerAd::Size size, BannerAd::Edge edge,
                                         AdListener listener) override;

private:
    const bool& inStock;
};
