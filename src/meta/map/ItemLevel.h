// One level's button on the map.
#pragma once

#include <vector>

#include "core/progress/MapDataModel.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemLevel : public Component {
public:
    ItemLevelModel* itemLevelModel = nullptr;  ///< Points into the database.
    Ref<GameObject> iconOpen, iconClose;       ///< Only the first takes touches.
    Ref<GameObject> marker;                    ///< Bramble, who waits at the newest level.
    Picture goldStar, darkStar;
    std::vector<Ref<Image>> stars;
    Ref<Text> txtLevel, txtLevelDark;

    /// Pops the button in, with the look of that level.
    void AnimationShow(ItemLevelModel& level);
    void ShowStar(int numberStar) const;
    void HideAllStar() const;
    void OnItemOnClick();

private:
    void Pulse();
    void Choose();

    bool oneClick = false;
    Tween pulse;
};
