// The cover that hides a change of scene: through black to a panel with a tip, and through black again.
#pragma once

#include "engine/input/KeyBlocker.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LoadingSceneCanvas : public Component {
public:
    static constexpr std::string_view kTag = "LoadingSceneCanvas";
    static inline Ref<LoadingSceneCanvas> Instance;

    Ref<Canvas> canvas;
    Ref<GameObject> panel;
    Ref<Text> txtMessage;
    Ref<Image> bgBlack;
    Ref<KeyBlocker> keyBlocker;
    float speedSwitchScene = 0.3f;  ///< Seconds of each fade.

    /// The first callback comes when the screen is black, the second when the black has gone again.
    void ShowLoading(Callback<> showBgBlackComplete, Callback<> hideBgBlackComplete);
    void HideLoading(Callback<> showBgBlackComplete, Callback<> hideBgBlackComplete);
    void UpdateCamera() const { canvas->FaceCamera(); }
    /// From `ShowLoading` until the cover has lifted. It takes every touch and key meanwhile.
    bool Covering() const { return bgBlack->takesTouches; }

private:
    void Awake() override;
    void SetCovering(bool on) const;
    void PickTip() const;
    Routine Show(Callback<> whenBlack, Callback<> whenClear);
    Routine Hide(Callback<> whenBlack, Callback<> whenClear);

    int showings = 0;
};
