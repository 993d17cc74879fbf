// Lets a canvas be put in front of a new scene's camera at once.
#pragma once

#include "engine/ui/Canvas.h"

class HudCanvas : public Component {
public:
    Ref<Canvas> canvas;

    void UpdateCamera() const { canvas->FaceCamera(); }
};
