/*
 * Opens the question with a sound and a drop, and quits the engine on yes.
 */
#include "meta/prompts/PopupQuit.h"

#include "core/sound/SoundManager.h"
#include "engine/Engine.h"

void PopupQuit::ShowPopup() {
    if (Object().ActiveSelf()) return;
    SetActive(true);
    PlaySound(&SoundManager::ShowPopup);
    StartRoutine(DropIn(kHighDrop));
}

void PopupQuit::OnYesClick() {
    Engine::Current().Quit();
}
