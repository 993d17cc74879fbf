// Builds the windows that only the map has. Each is added to the canvas switched off, with its reward box.
#pragma once

#include "meta/achievements/AchievementPopUp.h"
#include "meta/daily/DailyRewardPopUp.h"
#include "meta/map/PopupInfoStar.h"
#include "meta/map/PopupLevel.h"
#include "meta/spin/SpinPopUp.h"

PopupLevel& BuildLevelPopup(GameObject& canvas);
PopupInfoStar& BuildStarInfo(GameObject& canvas);

// The caller sets the `notification` of these.
DailyRewardPopUp& BuildCalendar(GameObject& canvas);
SpinPopUp& BuildWheel(GameObject& canvas);
AchievementPopUp& BuildAchievementList(GameObject& canvas);
