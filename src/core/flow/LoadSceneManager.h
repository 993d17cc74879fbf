// Changes the scene, and tells the new one when it stands.
#pragma once

#include <string>

#include "core/flow/Singleton.h"

class LoadSceneManager : public Singleton<LoadSceneManager> {
public:
    /// Each is used once, by the first load that finds it set. A scene's controller sets the second as it
    /// wakes.
    Callback<> onStartLoadScene, onLoadSceneCompleted;

    /// The usual way out of a screen: brings the cover up, then loads. Asked again before that scene is
    /// there, it does nothing. In a level that runs on its own, it starts that level again.
    static void ChangeScene(const std::string& nameScene, bool autoHide);

    /// For a caller that has shown the cover itself. Without `autoHide` the new scene lifts it.
    void LoadScene(std::string nameScene, bool autoHide);
    Routine RunIEnumerator(std::string nameScene);

    void InitInAwake() override {}

private:
    bool isAutoHideLoadingScene = false;
    bool changing = false;
};
