// Its children are platforms that are there only while the hero is inside its trigger.
#pragma once

#include "engine/scene/Component.h"

class GridPlatform : public Component {
private:
    void Start() override { ShowPlatforms(false); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void ShowPlatforms(bool shown) const;
};
