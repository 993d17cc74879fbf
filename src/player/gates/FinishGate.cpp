/*
 * Shows the current theme's entry from each picture list, and lets the hero win once, since
 * `check` is never cleared here.
 */
#include "player/gates/FinishGate.h"

#include "core/Theme.h"
#include "player/hero/PlayerPlatformerController.h"

void FinishGate::Start() {
    const auto theme = size_t(CurrentTheme());
    p1->SetPicture(list1[theme]);
    p2->SetPicture(list2[theme]);
}

void FinishGate::OnReached(PlayerPlatformerController& player) {
    if (!std::exchange(check, true)) player.Win(Position().x, false, false);
}
