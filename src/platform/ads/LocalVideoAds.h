// The second ad network, without a network: every placement is a skippable placeholder.
#pragma once

#include "engine/outside/VideoAdClient.h"

class LocalVideoAds : public VideoAdClient {
public:
    /// `inStock` says, whenever it is read, whether there is anything to show.
    explicit LocalVideoAds(const bool& inStock) : inStock(inStock) {}

    bool IsSupported() const override { return true; }
    void Initialize(const std::string& /*gameId*/, bool /*testMode*/) override { initialised = true; }
    bool IsReady(std::string_view /*placement*/) const override { return initialised && inStock; }
    void Show(std::string_view placement, Callback<ShowResult> done) override;

private:
    const bool& inStock;
    bool initialised = false;
};
