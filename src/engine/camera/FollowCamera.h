// Moves its object, which carries the camera, after a target: softly, and inside the level's bounds.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

/// Where on the screen the target is kept, and how loosely.
struct Framing {
    Vec2 screen{0.5f, 0.5f};  ///< 0 to 1 from the bottom left.
    Vec2 deadZone;            ///< The target may stray this many units either way before the camera moves.
    Vec2 damping;             ///< Seconds in which the camera makes up most of its lag.
    Vec2 limit{6, 3};         ///< However fast the target is, it never strays further than this.
};

class FollowCamera : public Component {
public:
    Ref<GameObject> follow;
    Framing framing;
    /// The view never leaves it, shake included; a view larger than it is centred in x and stands on its
    /// bottom.
    std::optional<Rect> confiner;

    /// Goes to the target at once.
    void Snap();
    /// The nearest place to `centre` from which the view stays inside the confiner.
    Vec2 Confined(Vec2 centre) const;

private:
    struct Followers;

    void OnEnable() override;
    void OnDisable() override;
    void Follow(float seconds);
    /// Where the camera would have its target exactly as framed.
    Vec2 Ideal() const;
};
