/*
 * Drops in whenever it is switched on, and puts the current `targetStar` into its message.
 */
#include "meta/map/PopupInfoStar.h"

#include <fmt/format.h>

#include "core/sound/SoundManager.h"

void PopupInfoStar::OnEnable() {
    PlaySound(&SoundManager::ShowPopup);
    StartRoutine(DropIn(kHighDrop));
    txt->text = fmt::format(fmt::runtime(message), targetStar);
}
