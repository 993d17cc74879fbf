// Tells of a newer version of the game, and leads to it.
#pragma once

#include <optional>

#include "engine/ui/Text.h"
#include "meta/prompts/Notice.h"

/// Switching it on opens it.
class MessagingPopup : public Notice {
public:
    Ref<Text> message;

    /// Whether a newer version has been announced; never on the first run. Empty when a version is no
    /// number, which is logged in the name of `asker`.
    static std::optional<bool> Outdated(const GameObject& asker);

    void ButtonUpdate();
    void ButtonCancel() { StartRoutine(Leave()); }

private:
    void OnEnable() override;
};
