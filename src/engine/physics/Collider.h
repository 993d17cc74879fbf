// A shape on an object: solid, or a trigger that only reports what enters and leaves it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"

struct PlacedShape;

/// In the object's own coordinates, so it moves, turns, scales and mirrors with the object.
struct Shape {
    enum class Kind { Box, Circle, Polygon };

    static Shape Box(Vec2 size, Vec2 offset = {}) { return {Kind::Box, size, offset}; }
    static Shape Circle(float radius, Vec2 offset = {}) {
        return {Kind::Circle, {2 * radius, 2 * radius}, offset};
    }
    /// Convex, with at most eight corners.
    static Shape Polygon(std::vector<Vec2> corners) { return {Kind::Polygon, {}, {}, std::move(corners)}; }

    Kind kind = Kind::Box;
    Vec2 size, offset;
    std::vector<Vec2> corners;
};

/// `SetEnabled` switches the shape. Its tag and its events are those of its own object. A solid one belongs
/// to the `Body` of its own object; without one it is an obstacle, which may still be moved.
class Collider : public Component {
public:
    enum class Type { Solid, Trigger };

    Collider(Type type, Layer layer, Shape shape);
    ~Collider() override;

    bool IsTrigger() const { return type == Type::Trigger; }
    Layer GetLayer() const { return layer; }
    bool HasTag(std::string_view tag) const { return Object().tag == tag; }
    const Shape& GetShape() const { return shape; }
    void SetShape(Shape shape);
    /// In the world.
    Rect Bounds() const;

    /// Within a step, the contacts of colliders with a higher priority are told first.
    int contactPriority = 0;

    /// The shape as it stands in the world.
    const PlacedShape& Placed() const;

private:
    friend class ColliderIndex;
    friend class TriggerPairs;

    void OnEnable() override;
    void OnDisable() override;
    void OnActiveChanged() override;
    void OnMoved() override;
    void OnDestroy() override;

    const Type type;
    const Layer layer;
    Shape shape;
    const std::unique_ptr<PlacedShape> placed;
    mutable bool placedStale = true;
    int proxy = -1;           // Its node in the index.
    bool queued = false;      // Waits for the index to catch up with it.
    bool unexamined = false;  // Has moved or appeared since the pairs were last examined.
    // Counted, so that a pair can tell when one side was off for a moment between two steps.
    int timesDisabled = 0, timesDeactivated = 0;
};
