/*
 * Fades the image out and in by turns, with a pause before each fade. `Hide` replaces that with
 * one last fade while the object grows.
 */
#include "meta/home/TitleHomeScene.h"

#include "engine/tween/Tweens.h"

namespace {
constexpr float kFadeSeconds = 0.2f;
}

void TitleHomeScene::Start() {
    image = Object().Get<Graphic>();
    StartRoutine(Blink());
}

Routine TitleHomeScene::Blink() const {
    for (float alpha = 0;; alpha = 1 - alpha)
        co_await Tweens::Fade(*image, alpha, kFadeSeconds).SetDelay(speed);
}

void TitleHomeScene::Hide(Callback<> callback) {
    Tweens::Kill(*image);
    // The blink may have stopped half faded.
    image->color = kWhite;
    Tweens::Scale(Object(), scaleUp, kFadeSeconds).OnComplete(std::move(callback));
    Tweens::Fade(*image, 0, kFadeSeconds);
}
