// The window of a lost level.
#pragma once

#include "popups/Popup.h"

class PopupLose : public Popup {
public:
    void Info(int getstar, int getcoin) { star = getstar, coin = getcoin; }

private:
    int star = 0, coin = 0;
};
