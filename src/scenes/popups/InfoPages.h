// Builds the help and about pages, switched off.
#pragma once

#include "popups/settings/AboutPopup.h"
#include "popups/settings/HelpPopup.h"

HelpPopup& BuildHelpPage(GameObject& canvas);
AboutPopup& BuildAboutPage(GameObject& canvas);
