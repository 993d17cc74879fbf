// Hangs itself from the ceiling and swings. Its head, which does the hurting, passes through where it was
// placed.
#pragma once

#include "engine/physics/Layers.h"
#include "engine/render/Line.h"
#include "player/mechanisms/Clockwork.h"

class Mace1 : public Component {
public:
    float ratio = 70;          ///< Degrees to either side; it starts on the right.
    float speed = 2;           ///< Seconds from side to side.
    Ref<GameObject> tweenObj;  ///< The arm.
    Ref<GameObject> icon;      ///< The head, on the arm.
    Ref<Line> line;
    LayerMask mask;
    Ref<Clockwork> clockwork;

    /// For its clockwork: draws the chain.
    void Show();

private:
    void OnEnable() override { tween.Rewind(); }
    void Start() override;

    Tween tween;
};
