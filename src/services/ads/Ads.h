// The two ways in which screens use advertisements. Both mind a missing ad manager.
#pragma once

#include "core/config/ConfigRecords.h"
#include "engine/base/Callback.h"

namespace Ads {

bool IsVideoReady();

/// Shows a rewarded video, behind the loading overlay if none is ready yet, and calls back only if it was
/// watched to its end.
void WatchVideo(Callback<> onReward);

/// `Ads::InterstitialByChance(&PercentAds::homeAdsPercent, ...)` goes on after an interstitial when that
/// chance comes up, and at once when it does not.
void InterstitialByChance(int PercentAds::*chance, Callback<> then);

}  // namespace Ads
