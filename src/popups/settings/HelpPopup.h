// The page that explains the controls.
#pragma once

#include "popups/settings/InfoPage.h"

class HelpPopup : public InfoPage {};
