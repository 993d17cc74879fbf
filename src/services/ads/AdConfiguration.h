// Ad settings for a port that keeps them on a server or on a scene object. This game has them in Ads.toml.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "services/ads/AdTypes.h"

namespace AdNetworkName {
inline constexpr char kDisplay[] = "DisplayNetwork";
inline constexpr char kVideo[] = "VideoNetwork";
inline constexpr char kSocial[] = "SocialNetwork";
inline constexpr char kHouse[] = "HouseNetwork";
}  // namespace AdNetworkName

/// One text for each format of advertisement.
struct PerAdFormat {
    std::string banner, interstitial, native, video;
};

/// What an ad-configuration server answers.
struct AdConfigurationResponse {
    struct Status {
        int code = 0;
        std::string message;
    } status;
    struct Advertisement {
        PerAdFormat priority;  ///< The name of the network to try first.
        std::vector<AdNetwork> networks;
    } advertisement;
};

/// The unit keys of the four networks.
class ConfigKeyAds : public Component {
public:
    PerAdFormat display, video, social, house;
};
