/*
 * Holds the overlay up for a fixed time and then asks the ad manager once whether a video has
 * arrived. Show chooses the wait by the state of the connection, and both waits end in Hide, which
 * takes the overlay down before it runs the callback.
 */
#include "services/ads/ControlLoadingVideo.h"

#include "core/kit/Utillib.h"
#include "core/kit/YielderScript.h"
#include "services/ads/AdsGameManager.h"

void ControlLoadingVideo::Show(Callback<> showVideoContinue, Callback<> failed) {
    LoadingVideoScript->tapHide = {this, [this] { Hide(nullptr); }};
    loadingVideoObject->SetActive(true);
    if (Utillib::CheckConnection()) {
        LoadingVideoScript->Init();
        StartRoutine(AwaitVideo(std::move(showVideoContinue), std::move(failed)));
    } else {
        LoadingVideoScript->NotConnect();
        StartRoutine(HideAfter(timeShowNotConnectNetwork, std::move(failed)));
    }
}

void ControlLoadingVideo::Hide(const Callback<>& complete) {
    if (!loadingVideoObject->ActiveSelf()) return;
    loadingVideoObject->SetActive(false);
    // A wait that was left running would close the next showing.
    StopAllRoutines();
    complete();
}

Routine ControlLoadingVideo::AwaitVideo(Callback<> showVideoContinue, Callback<> failed) {
    // The wait is not cut short when a video arrives early. With the defaults, `failed` comes
    // after 3 + 2 = 5 seconds.
    co_await YielderScript::GetRealtime(float(timeShowLoading));
    if (AdsGameManager::Instance->IsVideoReady()) co_return Hide(showVideoContinue);
    LoadingVideoScript->LoadVideoFailed();
    co_await HideAfter(timeShowLoadingFailed, failed);
}

Routine ControlLoadingVideo::HideAfter(int seconds, Callback<> complete) {
    co_await YielderScript::GetRealtime(float(seconds));
    Hide(complete);
}
