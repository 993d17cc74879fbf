/*
 * Lays the track when the platform is enabled, and adds sounds to boarding and leaving.
 */
#include "player/platforms/Platform.h"

#include "core/sound/SoundManager.h"
#include "player/platforms/Chain.h"

void Platform::OnEnable() {
    RiddenPlatform::OnEnable();
    // After a respawn the chain still hangs there.
    if (ef && ef->ActiveSelf()) return;
    // `ef` ends up as the last stretch only, and stands for the whole track in the check above.
    movePath.ForEachLeg(Position(), [this](Vec2 from, Vec2 to) { ef = Chain::Lay(from, to); });
}

void Platform::OnBoarded() {
    PlaySound(&SoundManager::PlatformTurnOn);
    RiddenPlatform::OnBoarded();
}

void Platform::OnLeft() {
    PlaySound(&SoundManager::PlatformTurnOff);
    RiddenPlatform::OnLeft();
}
