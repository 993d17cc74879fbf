/*
 * Plays its path once; `end` then refuses riders until OnEnable clears it.
 */
#include "player/platforms/PlatformOneWay.h"

void PlatformOneWay::OnEnable() {
    RiddenPlatform::OnEnable();
    end = false;
}

Tween PlatformOneWay::MakeTween() {
    return movePath.Once(*part).KeepAlive().OnComplete({this, &PlatformOneWay::End});
}

void PlatformOneWay::End() {
    // Must come before `end` is set, since OnLeft does nothing after that.
    OnLeft();
    end = true;
}

void PlatformOneWay::OnLeft() {
    if (!end) RiddenPlatform::OnLeft();
}
