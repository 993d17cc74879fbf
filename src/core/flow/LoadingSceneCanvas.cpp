#include "core/flow/LoadingSceneCanvas.h"

#include <fmt/format.h>

#include "core/config/GameConfig.h"
#include "core/kit/Debug.h"
#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr std::string_view kLogTag = "LoadingScene";
}

void LoadingSceneCanvas::Awake() {
    if (Instance) {
        Object().Destroy();
        return DEBUG::Log(kLogTag, " Deleted LoadingScene");
    }
    Object().KeepAcrossScenes();
    Instance = this;
    SetCovering(false);
}

void LoadingSceneCanvas::ShowLoading(Callback<> showBgBlackComplete, Callback<> hideBgBlackComplete) {
    PickTip();
    ++showings;
    SetCovering(true);
    StartRoutine(Show(std::move(showBgBlackComplete), std::move(hideBgBlackComplete)));
}

void LoadingSceneCanvas::HideLoading(Callback<> showBgBlackComplete, Callback<> hideBgBlackComplete) {
    StartRoutine(Hide(std::move(showBgBlackComplete), std::move(hideBgBlackComplete)));
}

// Keys too: the back key could pause a level, and the fades with it, behind a cover that no touch gets past.
void LoadingSceneCanvas::SetCovering(bool on) const {
    bgBlack->takesTouches = on;
    keyBlocker->SetEnabled(on);
}

void LoadingSceneCanvas::PickTip() const {
    const std::vector<std::string>& tips = GameConfig::Instance->listTips;
    if (tips.empty()) return;
    // Decoration: a new tip must not change how the next level plays.
    const int index = Random::Decor().Range(0, int(tips.size()));
    txtMessage->text = tips[size_t(index)];
    DEBUG::Log(kLogTag,
               fmt::format(" index = {} GameConfig.Instance.listTips[index] = {}", index, txtMessage->text));
}

Routine LoadingSceneCanvas::Show(Callback<> whenBlack, Callback<> whenClear) {
    co_await Tweens::Fade(*bgBlack, 1, speedSwitchScene);
    panel->SetActive(true);
    Tweens::Fade(*bgBlack, 0, speedSwitchScene).OnComplete(whenClear);
    whenBlack();
}

Routine LoadingSceneCanvas::Hide(Callback<> whenBlack, Callback<> whenClear) {
    const int showing = showings;
    co_await Tweens::Fade(*bgBlack, 1, speedSwitchScene);
    panel->SetActive(false);
    whenBlack();
    co_await Tweens::Fade(*bgBlack, 0, speedSwitchScene);
    // The next change may have begun meanwhile.
    if (showing == showings) SetCovering(false);
    whenClear();
}
