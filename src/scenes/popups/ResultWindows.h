// Builds the windows at the end of a level, switched off.
#pragma once

#include "core/Theme.h"
#include "popups/result/PopupHelp.h"
#include "popups/result/PopupLose.h"
#include "popups/result/PopupWin.h"

/// Each with its gift box. The theme says which boss they show.
PopupWin& BuildWinWindow(GameObject& canvas, Theme theme);
PopupLose& BuildLoseWindow(GameObject& canvas, Theme theme);
/// The caller sets `panelShop`.
PopupHelp& BuildContinueOffer(GameObject& canvas);
