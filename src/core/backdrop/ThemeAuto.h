// Shows the theme's pictures on the two sprites of a decoration.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"

class ThemeAuto : public Component {
public:
    Ref<Sprite> p1, p2;
    std::vector<Picture> list1;  ///< One for each theme.
    std::vector<Picture> list2;  ///< The same, but the desert's is the sixth: the fifth is never shown.

private:
    void Start() override;
};
