// The plain gift box after a level's video. Its opener fills in the prize.
#pragma once

#include "meta/rewards/GiftBox.h"

class PopupGiftVideo : public GiftBox {
public:
    Callback<> callback;  ///< Called once, when the box has closed.

private:
    void Left() override { std::exchange(callback, nullptr)(); }
};
