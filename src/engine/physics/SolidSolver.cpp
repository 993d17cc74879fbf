/*
 * Solves each move in a Box2D world that holds the mover and the obstacles within reach, steps it
 * once and empties it again. `Move` fills `obstacles` and `origin`, which `AddBody` uses to shift
 * shapes and `PreSolve` reads back during the step. Obstacles carry their collider as user data
 * and the mover carries none, which is how `PreSolve` tells them apart.
 */
#include "engine/physics/SolidSolver.h"

namespace {

constexpr int kVelocityIterations = 4, kPositionIterations = 8;
constexpr float kReachMargin = 0.2f;
constexpr float kSeamProbe = 0.05f;

bool Aslant(Vec2 direction) {
    return std::min(std::abs(direction.x), std::abs(direction.y)) > 1e-3f;
}

}  // namespace

SolidSolver::SolidSolver() {
    world.SetContactListener(this);
    world.SetAllowSleeping(false);
}

SolidSolver::Motion SolidSolver::Move(const Collider& mover, Vec2 velocity, ColliderIndex& index) {
    const Rect bounds = mover.Bounds();
    const Vec2 travel = velocity * Time::kStep;
    obstacles.clear();
    index.Query(bounds.Including(bounds.min + travel).Including(bounds.max + travel).Grown(kReachMargin),
                index.MetBy(mover.GetLayer()), [&](const Collider& other) {
                    if (!other.IsTrigger() && &other != &mover) obstacles.push_back(&other);
                });
    // With nothing in reach, the whole travel stands and the solver is not needed.
    if (obstacles.empty()) return {travel, velocity};

    // The index visits in no particular order, and the solver's result can depend on the order of
    // bodies, so this keeps moves repeatable.
    std::ranges::sort(obstacles, {}, &Collider::Serial);
    origin = bounds.Centre();
    for (const Collider* obstacle : obstacles) {
        AddBody(b2_staticBody, obstacle->Placed()).GetUserData().pointer =
            reinterpret_cast<uintptr_t>(obstacle);
    }
    b2Body& body = AddBody(b2_dynamicBody, mover.Placed());
    body.SetLinearVelocity(ToBox2D(velocity));
    world.Step(Time::kStep, kVelocityIterations, kPositionIterations);

    // The body was created at (0, 0) with its place built into the shape, so its position after
    // the step is the shift itself. It must be read before the bodies are destroyed.
    const Motion motion{FromBox2D(body.GetPosition()), FromBox2D(body.GetLinearVelocity())};
    while (b2Body* last = world.GetBodyList()) world.DestroyBody(last);
    return motion;
}

b2Body& SolidSolver::AddBody(b2BodyType type, const PlacedShape& shape) {
    // A copy, because the collider's own placement must stay in world coordinates. Box2D clones
    // the shape in `CreateFixture`, so the copy may end with this call.
    PlacedShape local = shape;
    local.circle.m_p -= ToBox2D(origin);
    // Placed polygons have no skin, but Box2D's solver counts on one to keep contacts steady.
    local.polygon.m_radius = b2_polygonRadius;
    local.polygon.m_centroid -= ToBox2D(origin);
    for (int i = 0; i < local.polygon.m_count; ++i) local.polygon.m_vertices[i] -= ToBox2D(origin);

    b2BodyDef definition;
    definition.type = type;
    definition.fixedRotation = true;
    b2FixtureDef fixture;
    fixture.shape = &local.Get();
    fixture.friction = 0;
    // The mover is the one dynamic body among static ones, so its mass does not affect the result
    // and `Body`'s own is not passed in.
    fixture.density = 1;
    b2Body& body = *world.CreateBody(&definition);
    body.CreateFixture(&fixture);
    return body;
}

// Where two obstacles abut, their hidden faces must not catch a shape that slides over the seam.
void SolidSolver::PreSolve(b2Contact* contact, const b2Manifold* /*old*/) {
    const uintptr_t first = contact->GetFixtureA()->GetBody()->GetUserData().pointer;
    const uintptr_t second = contact->GetFixtureB()->GetBody()->GetUserData().pointer;
    const auto* obstacle = reinterpret_cast<const Collider*>(first ? first : second);
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Box2D's normal points from A to B, and either may be the obstacle; flipped where needed, it
    // points out of the obstacle.
    const Vec2 outward = FromBox2D(first ? manifold.normal : -manifold.normal);
    const Rect inner = obstacle->Bounds().Grown(-kSeamProbe);
    // A rounded shape meets a box's corner aslant. That is no real corner if either of its faces is hidden.
    const bool atCorner = obstacle->GetShape().kind == Shape::Kind::Box &&
                          !Aslant(obstacle->Object().World().xAxis.Normalized()) && Aslant(outward);

    for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
        const Vec2 point = FromBox2D(manifold.points[i]) + origin;
        // Pulled inside the obstacle, so that the probe ends just past the face. For a box from 0
        // to 1 touched at (1, 0.5) with outward (1, 0), this is (0.95, 0.5) and the probe (1.05,
        // 0.5); a neighbour that contains it hides the face.
        const Vec2 within{std::min(std::max(point.x, inner.min.x), inner.max.x),
                          std::min(std::max(point.y, inner.min.y), inner.max.y)};
        const auto hidden = [&](Vec2 side) {
            return std::ranges::any_of(obstacles, [&](const Collider* other) {
                return other != obstacle &&
                       other->Placed().Contains(within + side.Normalized() * (2 * kSeamProbe));
            });
        };
        // One exposed point is enough to keep the whole contact.
        if (!(atCorner ? hidden({outward.x, 0}) || hidden({0, outward.y}) : hidden(outward))) return;
    }
    contact->SetEnabled(false);
}
