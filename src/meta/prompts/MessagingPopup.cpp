/*
 * Compares the announced version with the installed one, and shows the announcement with a button
 * that opens its link.
 */
#include "meta/prompts/MessagingPopup.h"

#include <fmt/format.h>

#include "core/config/GameConfig.h"
#include "core/progress/DataPlayer.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/outside/Device.h"
#include "services/messages/UpdateNotice.h"

std::optional<bool> MessagingPopup::Outdated(const GameObject& asker) {
    // Both versions must parse before they are compared, and the first that does not ends the
    // check with an empty result.
    for (const std::string& version : {Device::Current().AppVersion(), DataPlayer::version_Update}) {
        if (UpdateNotice::ParseVersion(version)) continue;
        Log::Error(fmt::format("{} FormatException = \"{}\" is not a number", asker.name, version));
        return std::nullopt;
    }
    return UpdateNotice::IsNewer(DataPlayer::version_Update) && !GameConfig::firstPlay;
}

void MessagingPopup::OnEnable() {
    message->text = DataPlayer::message_Update;
    Arrive();
    PlaySound(&SoundManager::ShowPopup);
}

void MessagingPopup::ButtonUpdate() {
    const std::string link = UpdateNotice::SafeLink(DataPlayer::link_Update);
    // With a usable link the popup stays open behind the opened page; without one it closes and
    // logs an error.
    if (!link.empty()) return Device::Current().OpenUrl(link);
    ButtonCancel();
    Log::Error("null Link");
}
