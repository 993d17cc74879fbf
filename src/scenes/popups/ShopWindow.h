// Builds the shop.
#pragma once

#include "meta/shop/PopupShop.h"

/// With its result box, both switched off. Add it after the windows that open it, so that it lies over them.
PopupShop& BuildShop(GameObject& canvas);
