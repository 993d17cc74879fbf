// The bounce with which the map's buttons answer a click.
#pragma once

#include "engine/scene/Component.h"

namespace MyTween {

using MyTweenCompleted = Callback<>;

/// Clicks, swells the object and lets it shrink back, then calls back. One bounce runs at a time in the
/// whole game: a request that comes meanwhile is dropped, callback and all.
void AninButtonClickScaleUpToDown(GameObject& object, MyTweenCompleted callBack);

}  // namespace MyTween
