/*
 * Takes a scene change through its steps: the cover, the start callback, the load, the completion
 * callback and, if asked, the lifting of the cover. `changing` is set when `ChangeScene` begins
 * and cleared a frame after the load, so requests in between are dropped.
 */
#include "core/flow/LoadSceneManager.h"

#include "core/flow/LoadingSceneCanvas.h"
#include "core/kit/YielderScript.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace {

/// A window that took the second finger away may go with the old scene before it gives it back.
void Load(const std::string& name) {
    Input::SetMultiTouch(true);
    Engine::Current().scenes.Load(name);
}

}  // namespace

void LoadSceneManager::ChangeScene(const std::string& nameScene, bool autoHide) {
    if (!Instance) {
        // Without a manager the current scene is loaded again, whatever name was asked for.
        return Load(Engine::Current().scenes.CurrentName());
    }
    if (std::exchange(Instance->changing, true)) return;
    LoadingSceneCanvas::Instance->ShowLoading(
        nullptr, {Instance.Get(), [nameScene, autoHide] { Instance->LoadScene(nameScene, autoHide); }});
}

void LoadSceneManager::LoadScene(std::string nameScene, bool autoHide) {
    isAutoHideLoadingScene = autoHide;
    StartRoutine(RunIEnumerator(std::move(nameScene)));
}

Routine LoadSceneManager::RunIEnumerator(std::string nameScene) {
    co_await YielderScript::EndFrame;
    onStartLoadScene();
    onStartLoadScene = nullptr;
    Load(nameScene);

    // Gives the controller of the new scene time to wake and set `onLoadSceneCompleted`.
    co_await YielderScript::EndFrame;
    // Cleared before the callback, so that the callback may itself ask for another scene.
    changing = false;
    onLoadSceneCompleted();
    onLoadSceneCompleted = nullptr;
    if (std::exchange(isAutoHideLoadingScene, false))
        LoadingSceneCanvas::Instance->HideLoading(nullptr, nullptr);
}
