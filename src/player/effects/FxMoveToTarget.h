// A pooled mote that chases an object and goes out when it gets there.
#pragma once

#include "engine/scene/Component.h"

class FxMoveToTarget : public Component {
public:
    float speed = 0;
    bool rotation = false;  ///< Turns its top towards the target.
    Ref<GameObject> targetTransform;

private:
    void OnEnable() override;
    void Update() override;

    Vec2 pos;
    bool arrived = false;
};
