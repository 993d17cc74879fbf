// The box over the shop that shows what was bought or won.
#pragma once

#include "engine/ui/Text.h"
#include "meta/rewards/GiftBox.h"
#include "meta/rewards/Reward.h"

class GiftShop : public GiftBox {
public:
    RewardIcons icon;
    Ref<Text> text;

    void Information(const Reward& received) {
        icon.ShowOnly(received.kind);
        text->text = received.Caption();
        SetActive(true);
    }
};
