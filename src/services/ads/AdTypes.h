// The records and listener interfaces that the ad manager shares with its two networks.
#pragma once

#include <string>

/// Which network's rewarded video is tried first.
enum class PriorityVideo { AdMobVideo, NetworkVideo };
enum class AdSizeBanner { BANNER, SMART_BANNER };
enum class AdPositionBanner { TOP, BOTTOM };

/// The unit identifiers of one network.
struct AdNetwork {
    std::string nameAdNetwork, banner, interstitial, native, video;

    std::string GetString() const {
        return "nameAdNetwork = " + nameAdNetwork + "\nbanner = " + banner +
               "\ninterstitial = " + interstitial + "\nnative = " + native + "\nvideo = " + video + "\n";
    }
};

/// The first network's units for testing.
namespace KeyTestAdMob {
inline constexpr char banner[] = "test/banner";
inline constexpr char interstitial[] = "test/interstitial";
inline constexpr char video[] = "test/video";
inline constexpr char advanced[] = "test/advanced";
inline constexpr char native[] = "test/native";
}  // namespace KeyTestAdMob

/// Called on the main thread, like the next.
class IOnAdMobAds {
public:
    virtual void AdMobOnAdLoadedBanner() {}
    virtual void AdMobOnAdClosedBanner() {}
    virtual void AdMobOnAdFailedToLoadBanner() {}
    virtual void AdMobOnAdLoadedInterstitial() {}
    virtual void AdMobOnAdClosedInterstitial() {}
    virtual void AdMobOnAdFailedToLoadInterstitial() {}
    virtual void AdMobVideoLoaded() {}
    virtual void AdMobVideoFinished(bool /*isReward*/) {}
    virtual void AdMobVideoLoadFailed() {}

protected:
    ~IOnAdMobAds() = default;
};

class IOnVideoNetworkAds {
public:
    virtual void NetworkVideoLoaded() {}
    virtual void NetworkVideoFinished() {}
    virtual void NetworkVideoLoadFailed() {}
    virtual void NetworkVideoSkipped() {}

protected:
    ~IOnVideoNetworkAds() = default;
};
