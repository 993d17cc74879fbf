// A spinning saw that travels along a path.
#pragma once

#include "player/mechanisms/Clockwork.h"
#include "player/mechanisms/TweenPath.h"
#include "player/traps/TrapBase.h"

class RoundTrap : public TrapBase {
public:
    TweenPath tweenPath;
    Ref<GameObject> luoi;  ///< The blade.
    Ref<Clockwork> clockwork;

private:
    void Start() override;
};
