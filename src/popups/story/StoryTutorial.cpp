/*
 * Steps through a story by one counter, status. CheckAnim acts on its value and starts TurnAfter,
 * which waits, raises it and calls CheckAnim again; Skip takes the same step early. At kEnd the
 * story loads the map or fades away over the level, depending on nextScene.
 */
#include "popups/story/StoryTutorial.h"

#include "core/DataString.h"
#include "core/flow/LoadSceneManager.h"
#include "core/level/GameController.h"
#include "core/sound/SoundManager.h"
#include "popups/effects/Flourish.h"
#include "services/analytics/ProjectFirebase.h"

namespace {

// Pages are shown for status 1 to 4, so a fifth page would not be reached.
constexpr int kEnd = 5;
constexpr float kFade = 0.5f;

}  // namespace

void StoryTutorial::OnEnable() {
    status = 0;
    fill->color = kBlack.WithAlpha(nextScene ? 0 : 1);
    if (nextScene) {
        Flourish::Fade(*fill, 1, kFade).OnComplete({this, &StoryTutorial::AnimStart});
    } else {
        Invoke(0.5f, {this, &StoryTutorial::CheckAnim});
    }
}

void StoryTutorial::AnimStart() {
    Invoke(0.2f, {this, &StoryTutorial::CheckAnim});
}

void StoryTutorial::CheckAnim() {
    tapsFrom = Time::Now() + cooldown;
    end = status == kEnd;
    if (end && nextScene) {
        StopMusic();
        StopSound();
        LoadSceneManager::ChangeScene(DataString::MAP_SCENE, true);
    } else if (end) {
        StartRoutine(GiveWayToLevel());
    } else if (status == 0) {
        start = true;
        pageRoutine = StartRoutine(TurnAfter(Wait::EndOfFrame()));
    } else {
        // A story of three pages lingers on its last for a second.
        const bool hasPage = size_t(status) <= pages.size();
        if (hasPage) ShowPage(size_t(status - 1));
        pageRoutine = StartRoutine(TurnAfter(Wait::Seconds(hasPage ? delay : 1)));
    }
}

void StoryTutorial::ShowPage(size_t index) const {
    for (size_t i = 0; i < pages.size(); ++i) pages[i]->SetActive(i == index);
    pages[index]->SetLocalScale(0.95f);
    Flourish::Scale(*pages[index], 1, delay);
    curtain->color = kBlack;
    Flourish::Fade(*curtain, 0, 0.4f);
}

Routine StoryTutorial::TurnAfter(Wait wait) {
    co_await wait;
    ++status;
    CheckAnim();
}

void StoryTutorial::Skip() {
    // A tap after the end would make status 6, which no longer equals kEnd, and the story would
    // run on.
    if (end || !start || !Time::Reached(tapsFrom)) return;
    // Left running, the old routine would raise status a second time and cut the next page short.
    pageRoutine.Stop();
    ++status;
    CheckAnim();
    SendLogEvent("TAP_TO_STORY");
}

Routine StoryTutorial::GiveWayToLevel() {
    co_await Flourish::Fade(*curtain, 1, kFade);
    // The curtain is opaque by now and the fill behind it is black too, so both can go without a
    // visible jump.
    pages.back()->SetActive(false);
    curtain->SetActive(false);
    co_await Flourish::Fade(*fill, 0, kFade);
    GameController::instance->Change();
    SetActive(false);
}
