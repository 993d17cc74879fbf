// The window of a won level.
#pragma once

#include "popups/Popup.h"

class PopupWin : public Popup {
public:
    void Info(int getLevel, int getStar, int getGold, int getTime) {
        level = getLevel, star = getStar, gold = getGold, time = getTime;
    }

private:
    int level = 0, star = 0, gold = 0, time = 0;
};
