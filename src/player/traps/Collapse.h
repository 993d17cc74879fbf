// The crusher: a block on a barbed chain, which is hauled towards its anchor and slams back to where it was
// placed.
#pragma once

#include "engine/render/Line.h"
#include "player/Relays.h"
#include "player/traps/TrapBase.h"

/// It turns itself so that its top faces the anchor.
class Collapse : public TrapBase {
public:
    float speedDown = 0, speedUp = 0;  ///< Of the stroke, and of the haul.
    float startDelay = 0, delay = 0;
    Ref<GameObject> b1;      ///< The block's picture.
    Ref<GameObject> origin;  ///< Where the chain leaves the block.
    Ref<GameObject> post;    ///< The anchor's picture.
    Ref<GameObject> target;  ///< Shows which way the anchor lies.
    Ref<Line> line;
    Ref<CollisionScript> collision;
    Ref<Collider> box;  ///< Covers the chain.
    LayerMask mask;

    /// Which of the four ways an offset of `target` means.
    static Vec2 AxisOf(Vec2 offset);

    // For its clockwork.
    void Step(float dt);
    void Show();

private:
    enum class Status { Hauled, RestingAtAnchor, Striking, RestingAtStart, Waiting = 10 };

    void OnEnable() override;
    void Start() override;
    void Travel(Vec2 goal, float step, Status rest);

    Vec2 lookPosition;  // The anchor.
    Vec2 originPosition, targetPosition, pos;
    Status status = Status::Waiting;
    float timer = 0;
};
