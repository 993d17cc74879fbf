// Builds the map's five pages from assets/config/MapPages.toml, their pager and its curtains.
#pragma once

#include "meta/pager/ScrollSnapRect.h"

ScrollSnapRect& BuildMapPages(GameObject& canvas);
