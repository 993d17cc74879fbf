/*
 * Moves four panels and a dim to cover the map while a page turns. `AnimShow` and `Hide` slide
 * them over time, while `Show` and `UpdatePosition` place them at once. The flag `wanted` tells a
 * finished opening whether the panels are needed again.
 */
#include "meta/map/LoadingMap.h"

#include <fmt/format.h>

#include "core/kit/Debug.h"
#include "core/sound/SoundManager.h"
#include "engine/camera/Screen.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kSeconds = 0.3f;
constexpr float kClearance = 100;
}  // namespace

void LoadingMap::Awake() {
    Instance = this;
    SwitchPanels(true);
}

void LoadingMap::Start() {
    DEBUG::Log("LoadingMap", fmt::format("width = {} height = {}", Screen::Pixels().x, Screen::Pixels().y));
}

void LoadingMap::AnimShow(Callback<> animShowCompleted) {
    PlaySound(&SoundManager::ShowEffectMap);
    wanted = true;
    SwitchPanels(true);
    Slide(false).OnComplete(std::move(animShowCompleted));
    bgAlpha->SetActive(true);
    Tweens::Fade(*bgAlpha, 1, kSeconds);
}

// The player may turn the next page while they are still opening, and then they must stay on.
void LoadingMap::Hide(Callback<> hideDone) {
    PlaySound(&SoundManager::HideEffectMap);
    wanted = false;
    const auto opened = [this, hideDone] {
        hideDone();
        if (wanted) return;
        SwitchPanels(false);
        bgAlpha->SetActive(false);
    };
    // The four slides last equally long, so the end of the last one stands for them all.
    Slide(true).OnComplete({this, opened});
    Tweens::Fade(*bgAlpha, 0, kSeconds);
}

void LoadingMap::Show() const {
    SwitchPanels(true);
    Place(1);
}

void LoadingMap::UpdatePosition(float difference) {
    // After an opening, just the first step of a drag has to switch the panels on.
    if (!std::exchange(wanted, true)) SwitchPanels(true);
    // A drag of 160 closes them by half; from 320 on they stay fully closed.
    Place(std::min(std::abs(difference) / kClosingDrag, 1.f));
}

std::array<LoadingMap::Panel, 4> LoadingMap::Panels() const {
    return {{{*left_1, -1}, {*left_2, -1}, {*right_1, 1}, {*right_2, 1}}};
}

void LoadingMap::SwitchPanels(bool on) const {
    for (const Panel& panel : Panels()) panel.frame.SetActive(on);
}

Tween LoadingMap::Slide(bool open) const {
    Tween move;
    // Closed is x = 0. A left panel 500 wide opens to -600, the clearance included.
    for (const auto& [frame, outward] : Panels())
        move = Tweens::LocalMoveX(frame.Object(), open ? outward * (frame.size.x + kClearance) : 0, kSeconds);
    return move;
}

void LoadingMap::Place(float share) const {
    // At a share of 0.5 a left panel 500 wide stands at -250.
    for (const auto& [frame, outward] : Panels())
        frame.SetAnchoredPosition({outward * frame.size.x * (1 - share), 0});
}
