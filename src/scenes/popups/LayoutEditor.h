// Builds the editor of the control layout.
#pragma once

#include "popups/settings/SettingManager.h"

/// Over the panel, switched off.
void BuildLayoutEditor(SettingManager& settings);
