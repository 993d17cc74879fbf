// Hurts the hero when his body enters its trigger. Base of the traps, and a plain hazard by itself.
#pragma once

#include "engine/scene/Component.h"

class TrapBase : public Component {
protected:
    /// The rule of every trap: a living hero with neither shield nor shoes is knocked away from it.
    void OnCollision(Collider& other);

private:
    void OnTriggerEnter(Collider& other) override { OnCollision(other); }
};
