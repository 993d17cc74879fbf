/*
 * Stores the end of the first run, and gives notices a shared delayed entrance and a shared exit.
 */
#include "meta/prompts/Notice.h"

#include "core/DataString.h"
#include "core/config/GameConfig.h"
#include "engine/store/Store.h"
#include "services/analytics/ProjectFirebase.h"
#include "services/messages/CloudMessage.h"

void Notice::RecordFirstRun() {
    GameConfig::firstPlay = false;
    Store::SetInt(DataString::FIRST_SIGNIN, 1);
    SendLogEvent("ACCEPT_TERMS_SERVICE");
}

void Notice::Arrive() {
    constexpr float kDelay = 1;
    StartRoutine(DropIn(kDrop, kDelay));
}

Routine Notice::Leave() {
    co_await Dismiss(kDip, Fading::AtOnce);
    // Reached only after Dismiss has finished, so the flag keeps its value while the panel closes.
    CloudMessage::instance->notification = false;
}
