// A hint sign of the tutorial, whose picture unfolds while the hero stands near.
#pragma once

#include "engine/scene/Component.h"

/// Its object needs a trigger.
class Tutorial : public Component {
public:
    Ref<GameObject> logo;
    float timeDelay = 0;  ///< Seconds before it unfolds for the first time.

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Unfold(float height, float delay);

    float maxY = 1;
    bool isShow = false;
};
