/*
 * Shows a placeholder ad and turns its end into Finished or Skipped; a failure is posted through
 * the engine's mailbox, not reported inside Show.
 */
#include "platform/ads/LocalVideoAds.h"

#include "engine/Engine.h"
#include "platform/ads/Ad.h"

void LocalVideoAds::Show(std::string_view placement, Callback<ShowResult> done) {
    const auto ended = Callback<bool>::Unowned(
        [done](bool watched) { done(watched ? ShowResult::Finished : ShowResult::Skipped); });
    if (IsReady(placement) && Ad::Show(placement == "rewardedVideo", "Skip", ended)) return;
    Engine::Current().mailbox.MakeSender().Post([done] { done(ShowResult::Failed); });
}
