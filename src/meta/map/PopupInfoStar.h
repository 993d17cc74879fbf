// Tells how many stars the chest of the map's current page needs.
#pragma once

#include "engine/ui/Text.h"
#include "popups/Popup.h"

/// Switching it on opens it.
class PopupInfoStar : public Popup {
public:
    static inline int targetStar = 0;

    Ref<Text> txt;
    std::string message =
        "Collect {0} stars to unlock the Chest of Champion! Only the most clever one knows what lay inside";

    void Exit() { StartRoutine(Dismiss()); }

private:
    void OnEnable() override;
};
