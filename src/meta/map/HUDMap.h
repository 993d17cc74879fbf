// What the parts of the map screen share: its anchors, its dim and its pop-ups.
#pragma once

#include "meta/map/PopupLevel.h"
#include "meta/rewards/ChestGiftPopup.h"
#include "meta/shop/PopupShop.h"

class HUDMap : public Component {
public:
    static inline Ref<HUDMap> Instance;

    Ref<GameObject> targetCenter, targetTop, targetBottom;
    Ref<Image> bgAlpha;  ///< The dim under the level pop-up, which takes every touch while it shows.
    Ref<PopupShop> popupShop;
    Ref<PopupLevel> popupLevel;
    Ref<ChestGiftPopup> chestGiftPopup;

    void ShowBgAlpha();
    void HideBgAlpha();

private:
    void Awake() override;
    void Dim(float alpha);

    Tween animBgAlpha;
};
