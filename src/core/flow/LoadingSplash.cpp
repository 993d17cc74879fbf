/*
 * Fades the opening picture in from black, waits half a second and asks for the home scene. The
 * object survives that change of scene, so that a later call to Hide can darken the screen, drop
 * the picture behind the black and uncover the new scene.
 */
#include "core/flow/LoadingSplash.h"

#include "core/DataString.h"
#include "core/flow/LoadSceneManager.h"
#include "core/kit/YielderScript.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kSecondsInBlack = 0.2f;
}

void LoadingSplash::Hide() {
    StartRoutine(Leave());
}

void LoadingSplash::Awake() {
    if (Instance) return Object().Destroy();
    Object().KeepAcrossScenes();
    Instance = this;
}

void LoadingSplash::Start() {
    StartRoutine(Open());
}

Routine LoadingSplash::Open() {
    bgBlack->color = kBlack;
    co_await Tweens::Fade(*bgBlack, 0, speedSwitchScene);
    co_await YielderScript::Wait05;
    LoadSceneManager::Instance->LoadScene(DataString::HOME_SCENE, false);
}

Routine LoadingSplash::Leave() {
    co_await Tweens::Fade(*bgBlack, 1, speedSwitchScene);
    bgLoading->SetActive(false);
    co_await Tweens::Fade(*bgBlack, 0, speedSwitchScene).SetDelay(kSecondsInBlack);
    Object().Destroy();
}
