/*
 * Drops a panel from the top of the screen for the selected level, then starts that level or lifts
 * the panel away. `Drop` and `Lift` move the same panel, so a hide stops the running moves before
 * it begins its own. The flag `leaving` shuts out presses from the first hide until the next show.
 */
#include "meta/map/PopupLevel.h"

#include <fmt/format.h>

#include "core/DataString.h"
#include "core/flow/LoadSceneManager.h"
#include "core/progress/Database.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "meta/TutorialPhase.h"
#include "meta/map/HUDMap.h"
#include "services/ads/Ads.h"
#include "services/analytics/ProjectFirebase.h"

namespace {

constexpr int kBossIndex = 9;
// World units from the centre.
constexpr float kOvershoot = -0.2f, kDip = -0.5f;
// The last offset is 0, so the panel comes to rest exactly on the centre.
constexpr std::array kBounce{0.2f, -0.1f, 0.1f, 0.f};

void StartLevel() {
    // A quick player leaves the map before the calendar has seen to this, and would win for nothing.
    EndTutorialPhase();
    StopMusic();
    LoadSceneManager::ChangeScene(DataString::GAME_SCENE, false);
}

Tween Move(GameObject& panel, const GameObject& anchor, float offset, float seconds) {
    // The real clock keeps the panel moving even while game time is stopped.
    return Tweens::MoveY(panel, anchor.Position().y + offset, seconds).SetClock(Clock::Real);
}

}  // namespace

void PopupLevel::ShowPopup() {
    if (Live()) return;
    const ItemLevelModel& level = *Database::Selected();
    // A tap on the boss's level is logged even when that level is still closed.
    if (level.indexLevel == kBossIndex) {
        sendEvent();
        if (level.isOpen) StartLevel();
        return;
    }
    // The panel waits at the top before it is switched on, or it would show for a moment where it
    // last stood.
    myTransform->SetPosition(HUDMap::Instance->targetTop->Position());
    HUDMap::Instance->ShowBgAlpha();
    txtLevel->text = fmt::format("LEVEL {}", level.indexLevel + 1);
    star1->SetActive(level.numberStar >= 1);
    star2->SetActive(level.numberStar >= 2);
    star3->SetActive(level.numberStar >= 3);
    leaving = false;
    SetActive(true);
    StartRoutine(Drop());
    PlaySound(&SoundManager::ShowPopup);
}

void PopupLevel::HidePopup(bool isAnim) {
    // Only the first hide gets through; a second one would restart the lift.
    if (!Live() || std::exchange(leaving, true)) return;
    HUDMap::Instance->HideBgAlpha();
    StopMoving();
    if (!isAnim) return SetActive(false);
    StartRoutine(Lift());
    PlaySound(&SoundManager::HidePopup);
}

void PopupLevel::OnPlayClick() {
    // `Play` runs as the ad call's callback, so the level starts from there and not from the
    // press.
    if (!leaving) Ads::InterstitialByChance(&PercentAds::playAdsPercent, {this, &PopupLevel::Play});
}

void PopupLevel::Play() {
    sendEvent();
    StartLevel();
    HidePopup(false);
}

void PopupLevel::sendEvent() {
    const ItemLevelModel& level = *Database::Selected();
    // Index 0 gives "01" and 9 gives "10"; higher indices also give "10".
    const std::string number = fmt::format("{:02}", std::min(level.indexLevel, kBossIndex) + 1);
    const std::string name =
        fmt::format(NameEventFirebase::CLICK_BUTTON_PLAY_MAP, NameOf(level.typeMap), number);
    Log::Info("message = " + name);
    SendLogEvent(name);
}

void PopupLevel::StopMoving() {
    StopAllRoutines();
    Tweens::Kill(*myTransform);
}

Routine PopupLevel::Drop() const {
    const GameObject& centre = *HUDMap::Instance->targetCenter;
    co_await Move(*myTransform, centre, kOvershoot, speedShowHide);
    // With the default speeds the drop takes 0.25 s and the four bounces 0.4 s.
    for (const float offset : kBounce) co_await Move(*myTransform, centre, offset, speedVibrate);
}

Routine PopupLevel::Lift() const {
    co_await Move(*myTransform, *HUDMap::Instance->targetCenter, kDip, speedVibrate);
    co_await Move(*myTransform, *HUDMap::Instance->targetTop, 0, speedShowHide);
    // Switching off comes last, when the panel is back at the top.
    SetActive(false);
}
