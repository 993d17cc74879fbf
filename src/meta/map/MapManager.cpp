/*
 * Runs the map screen from arrival to page turns. `Awake` prepares the windows and makes this the
 * pager's listener, and `OnEnable` waits for the scene change to finish. `Arrive` then lifts the
 * cover, opens the curtains and picks a prompt. From there on the pager's calls drive the curtains
 * and fill each page.
 */
#include "meta/map/MapManager.h"

#include <fmt/format.h>

#include "core/config/GameConfig.h"
#include "core/flow/LoadSceneManager.h"
#include "core/flow/LoadingSceneCanvas.h"
#include "core/kit/MyTween.h"
#include "core/kit/YielderScript.h"
#include "core/progress/Database.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "meta/map/Chest.h"
#include "meta/map/LevelManager.h"
#include "meta/map/LoadingMap.h"
#include "meta/map/PopupInfoStar.h"
#include "meta/prompts/PopupRate.h"
#include "services/analytics/ProjectFirebase.h"
#include "services/messages/CloudMessage.h"

namespace {

template <class T>
T* PartOf(const GameObject& page, size_t place) {
    // A page with fewer children gives null, and callers then skip that part.
    return place < page.Children().size() ? page.Children()[place]->Get<T>() : nullptr;
}

}  // namespace

void MapManager::Awake() {
    scrollSnapRect = Object().Get<ScrollSnapRect>();
    scrollSnapRect->onScollSnapRect = this;
    dailyRewardPopUp->Initialize();
    achievement->LoadResource();
    spinPopUp->Notification();
    PlayMusic(&SoundManager::BackgroundMap);
    SendLogEvent("OPEN_MAP_SCENE");
}

void MapManager::OnEnable() {
    LoadSceneManager::Instance->onLoadSceneCompleted = {this, &MapManager::Arrive};
}

// A prompt's own delay counts from the arrival, while the cover is still fading.
void MapManager::Arrive() {
    LoadingSceneCanvas::Instance->UpdateCamera();
    LoadingSceneCanvas::Instance->HideLoading(nullptr, {this, [this] { StartRoutine(OpenCurtains()); }});
    ChoosePrompt();
}

Routine MapManager::OpenCurtains() {
    co_await YielderScript::Wait05;
    // When the curtains are open, `OnHideCompleted` turns to the pager for the current page's
    // levels.
    LoadingMap::Instance->Hide({this, &MapManager::OnHideCompleted});
}

// At most one prompt is chosen: a waiting notification goes first, then an outdated release, then
// the request to rate.
void MapManager::ChoosePrompt() {
    if (CloudMessage::instance->notification) return messagingPopup->SetActive(true);
    const std::optional<bool> outdated = MessagingPopup::Outdated(Object());
    // Without an answer on the release, the request to rate is dropped too.
    if (!outdated) return;
    if (*outdated) return messagingPopup->SetActive(true);

    const PercentRate& rate = GameConfig::Instance->percentRate;
    const ItemLevelModel* played = Database::Selected();
    // The comparison is strict: with a limit of 4, index 5 is the first that may ask. No level has
    // been selected before the first play, hence the null test.
    if (!PopupRate::Rated() && played && played->indexLevel > rate.rateLevelDefaultOnGameWin &&
        Random::Play().Chance(rate.percentShowPopupRateOnMapScene))
        Invoke(float(rate.timeDelayShowPopupRateOnMapScene), {this, &MapManager::OnRate});
}

void MapManager::OnChangePageCompleted(GameObject& obj, bool isPageChanged) {
    // The drag has drawn the curtains even if the page stayed the same, so they open in either
    // case.
    LoadingMap::Instance->Hide(nullptr);
    auto* levels = PartOf<LevelManager>(obj, kLevels);
    if (!isPageChanged || !levels) return;
    // This also computes the sums that the star text and the chest read below.
    levels->ShowItemLevel();
    txtStar->text = fmt::format("{}/{}", levels->totalStar, levels->maxStar);
    if (auto* chest = PartOf<Chest>(obj, kChest)) {
        // The star pop-up reads this when it opens, so it must follow the page.
        PopupInfoStar::targetStar = chest->targetStarOpenChest;
        chest->SetState(levels->totalStar);
    }
}

void MapManager::OnDrag(float difference) {
    LoadingMap::Instance->UpdatePosition(difference);
}

void MapManager::Spin() {
    popupSpin->SetActive(true);
    SendLogEvent("OPEN_SPIN");
}

void MapManager::Bounce(GameObject& obj) {
    MyTween::AninButtonClickScaleUpToDown(obj, nullptr);
}
