// The two ways in which screens use advertisements. Both mind a missing ad manager.
#pragma once

#include "core/config/ConfigRecords.h"
#include "engine/base/Callback.h"

namespace Ads {

bool IsVideoReady();

/// Shows a rewarded video, behind the loading overlay if none is ready yet, and calls back only if it was
/// watched to its end. Not every network tells of a video that was closed early.
void WatchVideo(Callback<> onReward, Callback<> onClosedEarly = {});

/// `Ads::InterstitialByChance(&PercentAds::homeAdsPercent, ...)` goes on after an interstitial when that
/// chance comes up, and at once when it does not; `otherwise`, if given, takes that second case.
void InterstitialByChance(int PercentAds::*chance, Callback<> then, Callback<> otherwise = {});

}  // namespace Ads
