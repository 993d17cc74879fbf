// The banner that sweeps over the screen to open a boss fight.
#pragma once

#include "engine/rig/Rig.h"
#include "engine/ui/Image.h"

/// Its rig has a skin for each theme.
class BossBanner : public Component {
public:
    Ref<Image> fill;      ///< Dims the level behind it.
    float speedHide = 0;  ///< Seconds.
    Ref<Rig> skeletonDisplay;
    Animation anim = "show";
    std::string_view eventAnim = "end";

private:
    void Start() override;
    void EventComplete(std::string_view event);
};
