// Builds the map's settings panel and the level's pause panel, switched off, each with what it opens.
#pragma once

#include "popups/settings/SettingManager.h"

/// With the layout editor, the confirmation, help and about.
SettingManager& BuildSettingsPanel(GameObject& canvas);
/// With the layout editor and the confirmation. The caller sets `panelShop`.
SettingManager& BuildPausePanel(GameObject& canvas);
