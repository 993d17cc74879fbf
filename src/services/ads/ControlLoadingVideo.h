// The overlay that stands while a rewarded video is loading, and says why when none comes.
#pragma once

#include "core/flow/Singleton.h"
#include "services/ads/LoadingVideo.h"

/// It takes every touch, so its waits run on real time: over a paused level it would otherwise never close.
class ControlLoadingVideo : public Singleton<ControlLoadingVideo> {
public:
    // Seconds that each message stands.
    int timeShowLoading = 3, timeShowLoadingFailed = 2, timeShowNotConnectNetwork = 2;
    Ref<GameObject> loadingVideoObject;
    Ref<LoadingVideo> LoadingVideoScript;

    void InitInAwake() override {}
    /// Closes again by itself, and then calls one of the two.
    void Show(Callback<> showVideoContinue, Callback<> failed);
    /// Does nothing, and does not call back, when the overlay is closed already.
    void Hide(const Callback<>& complete);

private:
    Routine AwaitVideo(Callback<> showVideoContinue, Callback<> failed);
    Routine HideAfter(int seconds, Callback<> complete);
};
