/*
 * Chooses a chest's look from the star total and a flag kept in the store, and gives the gift
 * once.
 */
#include "meta/map/Chest.h"

#include "core/sound/SoundManager.h"
#include "engine/store/Store.h"
#include "meta/map/HUDMap.h"
#include "meta/map/TopMap.h"

void Chest::SetState(int star) {
    // The state covers the half second before `HandOver` writes the flag.
    if (state == State::Opened || Store::GetInt(Key()) == 1) {
        state = State::Opened;
        skeletonDisplay->PlayOnce(deActiveAnim);
    } else {
        // With a target of 20, 19 stars leave it locked and 20 make it openable.
        state = star < targetStarOpenChest ? State::Locked : State::Openable;
        skeletonDisplay->Loop(state == State::Locked ? idleAnim : openAbleAnim);
    }
}

void Chest::OnOpen() {
    constexpr float kSecondsToOpen = 0.5f;
    if (state == State::Locked) return TopMap::Instance->OnShowInfoStar();
    // A second tap finds it opened and schedules no second gift.
    if (std::exchange(state, State::Opened) == State::Opened) return;
    PlaySound(&SoundManager::ChestGiftPopup);
    skeletonDisplay->PlayOnce(openAnim);
    Invoke(kSecondsToOpen, {this, &Chest::HandOver});
}

// Marked and granted in one tick, so that quitting while the lid lifts does not lose the gift.
void Chest::HandOver() {
    Store::SetInt(Key(), 1);
    HUDMap::Instance->chestGiftPopup->ShowPopUp(gift);
}
