/*
 * Builds small scenes of blocks and heroes and checks casts, gravity, contacts and carrying
 * against figures worked out by hand. A tick is a sixtieth of a second, so Step(60) is one second
 * of motion. Casts need no Step: they answer for the scene as it stands at the call. Tests of
 * motion set a velocity, step, and compare the position with kSkin as tolerance, since resting
 * solids may keep that much distance.
 */
#include "engine/physics/Physics.h"

#include "Probe.h"

namespace {

constexpr Layer kGround{1}, kHero{2}, kSensors{3};
/// Box2D keeps solids this far apart at most.
constexpr float kSkin = 0.03f;

class PhysicsTest : public EngineTest {
protected:
    // Only heroes and ground are let meet. Several tests leave earlier heroes in the scene while
    // they add the next at the same place, which works as long as heroes do not collide with each
    // other.
    PhysicsTest() { Physics::LetMeet(kHero, kGround); }

    Collider& AddBlock(Rect area, Collider::Type type = Collider::Type::Solid, Layer layer = kGround) {
        return Root().AddChild("block", area.Centre()).Add<Collider>(type, layer, Shape::Box(area.Size()));
    }
    /// A unit high, with its feet at `at`.
    Body& AddHero(Vec2 at, Shape shape = Shape::Box({0.6f, 1}, {0, 0.5f})) {
        // The 3 scales gravity, so a hero falls at 3 * 9.81.
        Body& body = Root().AddChild("hero", at).Add<Body>(3);
        body.Object().Add<Collider>(Collider::Type::Solid, kHero, std::move(shape));
        return body;
    }
    // Sets the sideways speed anew before each tick, since a contact may have taken it away, and
    // leaves the vertical speed to gravity and the floor.
    void Walk(Body& body, float speed, int ticks) {
        for (int i = 0; i < ticks; ++i) {
            body.SetVelocity({speed, body.Velocity().y});
            Step();
        }
    }

    const std::vector<Shape> kHeroShapes{
        Shape::Box({0.6f, 1}, {0, 0.5f}), Shape::Circle(0.5f, {0, 0.5f}),
        Shape::Polygon({{-0.2f, 0}, {0.2f, 0}, {0.3f, 0.1f}, {0.3f, 1}, {-0.3f, 1}, {-0.3f, 0.1f}})};
};

TEST_F(PhysicsTest, CastsFindTheNearestColliderOfTheirLayers) {
    // The farther block is added first, so the order of creation cannot pass for nearness.
    const Collider& far = AddBlock({{6, -1}, {8, 1}});
    const Collider& near = AddBlock({{2, -1}, {4, 1}});
    const Collider& sensor = AddBlock({{1, -1}, {1.5f, 1}}, Collider::Type::Trigger, kSensors);
    // A ray's direction need not have length 1, as its reach is counted in units: from y = 5 down
    // to 1 is 4. A circle's distance is that of its centre, 2 - 0.5 = 1.5. A cast that starts
    // inside a collider hits it at the start with distance 0, even when it moves away. A miss has
    // no collider, and zeros for the rest.
    const struct {
        const char* name;
        Hit hit;
        const Collider* collider;
        Vec2 point;
        float distance;
    } cases[] = {
        {"line", Physics::Linecast({}, {10, 0}, kGround), &near, {2, 0}, 2},
        {"line back", Physics::Linecast({10, 0}, {}, kGround), &far, {8, 0}, 2},
        {"ray of any length", Physics::Raycast({3, 5}, {0, -7}, 4.5f, kGround), &near, {3, 1}, 4},
        {"trigger", Physics::Linecast({}, {10, 0}, kGround | kSensors), &sensor, {1, 0}, 1},
        {"circle", Physics::CircleCast({}, 0.5f, {1, 0}, 10, kGround), &near, {2, 0}, 1.5f},
        {"line from inside", Physics::Linecast({3, 0.5f}, {10, 0}, kGround), &near, {3, 0.5f}, 0},
        {"line of no length", Physics::Linecast({3, 0}, {3, 0}, kGround), &near, {3, 0}, 0},
        {"circle from inside",
         Physics::CircleCast({1.8f, 0}, 0.5f, {-1, 0}, 1, kGround),
         &near,
         {1.8f, 0},
         0},
        {"too short", Physics::Raycast({3, 5}, {0, -1}, 3.9f, kGround), nullptr, {}, 0},
        {"circle passes", Physics::CircleCast({0, 1.6f}, 0.5f, {1, 0}, 10, kGround), nullptr, {}, 0},
        {"other layer", Physics::Linecast({3, 0}, {10, 0}, kHero), nullptr, {}, 0},
    };
    for (const auto& [name, hit, collider, point, distance] : cases) {
        EXPECT_EQ(hit.collider, collider) << name;
        EXPECT_THAT(hit.point, IsAt(point.x, point.y, kSkin)) << name;
        EXPECT_NEAR(hit.distance, distance, kSkin) << name;
    }
}

TEST_F(PhysicsTest, CastsSeeMovesAndSwitchesOfTheSameTick) {
    GameObject& parent = Root().AddChild("parent");
    Collider& block = AddBlock({{4, -1}, {6, 1}});
    block.Object().SetParent(&parent);
    // No test of this probe is preceded by a Step, so each change must reach the physics world
    // before the query answers.
    const auto at = [](float x) { return Physics::OverlapCircle({x, 0}, 0.1f, kGround); };
    EXPECT_EQ(at(5), &block);
    parent.SetPosition({20, 0});
    EXPECT_EQ(at(5), nullptr);
    parent.SetLocalScale({-1, 1});
    // Mirrored about the parent at 20, the block's offset of 5 puts its centre at 15 and its near
    // side at 14.
    EXPECT_EQ(at(15), &block);
    EXPECT_NEAR(Physics::Linecast({}, {30, 0}, kGround).distance, 14, 1e-3);
    block.SetEnabled(false);
    EXPECT_EQ(at(15), nullptr);
    block.SetEnabled(true);
    EXPECT_EQ(at(15), &block);
    parent.SetActive(false);
    EXPECT_EQ(at(15), nullptr);
}

TEST_F(PhysicsTest, AStandingShapeCastsIntoWallsButAlongTheFloor) {
    const Collider& floor = AddBlock({{-9, -1}, {9, 0}});
    AddBlock({{5, 0}, {6, 3}});
    const Collider& wall = AddBlock({{2, 0}, {3, 3}});
    AddBlock({{1, 0}, {1.5f, 3}}, Collider::Type::Trigger);
    const Collider& hero = *AddHero({0, 1}).Object().Get<Collider>();
    Step(60);
    std::array<Hit, 4> hits;
    // The two walls count. The floor the hero slides along, the trigger and the hero itself do
    // not, though the layers asked for include them.
    ASSERT_EQ(Physics::Cast(hero, {1, 0}, 8, kGround | kHero, hits), 2);
    EXPECT_EQ(hits[0].collider, &wall);
    // The nearer wall comes first though it was added later. The hero's side is at 0.3 and the
    // wall at 2, which leaves 1.7.
    EXPECT_NEAR(hits[0].distance, 1.7f, kSkin);
    EXPECT_THAT(hits[0].normal, IsAt(-1, 0));
    ASSERT_EQ(Physics::Cast(hero, {0, -1}, 0.1f, kGround, hits), 1);
    EXPECT_EQ(hits[0].collider, &floor);
    EXPECT_THAT(hits[0].normal, IsAt(0, 1));
    EXPECT_EQ(Physics::Cast(hero, {0, 1}, 0.1f, kGround, hits), 0);
}

TEST_F(PhysicsTest, GravityIsScaledAndAForceActsOnTheSetMassForOneStep) {
    Body& falling = Root().AddChild("falling").Add<Body>(2);
    Body& pushed = Root().AddChild("pushed").Add<Body>(0, 4);
    pushed.Object().Add<Collider>(Collider::Type::Solid, kHero, Shape::Box({10, 10}));
    // The force acts for one step: 480 / 4 / 60 = 2 units a second, hence 2 units after a second.
    // The mass stays 4 whatever the size of the collider.
    pushed.AddForce({480, 0});
    Step(60);
    EXPECT_THAT(falling.Velocity(), IsAt(0, -2 * 9.81f));
    // Speed is updated before position in each step, so the fall is 2 * 9.81 * (1 + ... + 60) /
    // 3600 = 9.81 * 61 / 60, a little more than the smooth formula gives.
    EXPECT_THAT(falling.Position(), IsAt(0, -9.81f * 61 / 60));
    EXPECT_THAT(pushed.Position(), IsAt(2, 0));
}

TEST_F(PhysicsTest, AFastFallEndsAtRestOnAThinFloor) {
    AddBlock({{-5, -0.1f}, {5, 0}});
    Body& hero = AddHero({0, 10});
    // At this speed a tick covers about 1.7 units, many times the floor's thickness of 0.1, so
    // checking only the end of each step would miss the floor.
    hero.SetVelocity({0, -100});
    Step(30);
    const Vec2 rest = hero.Position();
    EXPECT_THAT(rest, IsAt(0, 0, kSkin));
    Step(600);
    // Ten more seconds must bring no creep or jitter.
    EXPECT_THAT(hero.Position(), IsAt(rest.x, rest.y));
    EXPECT_THAT(hero.Velocity(), IsAt(0, 0));
}

TEST_F(PhysicsTest, NothingSnagsOnTheSeamsOfAFloor) {
    constexpr float kStart = 400;  // Far along a level, where floats are coarse.
    for (float x = kStart - 1; x < kStart + 40; ++x) AddBlock({{x, -1}, {x + 1, 0}});
    for (const Shape& shape : kHeroShapes) {
        for (const float drop : {0.f, 0.37f, 2.f, 5.f}) {
            Body& hero = AddHero({kStart, drop}, shape);
            Walk(hero, 7, 300);
            // 7 units a second for 300 ticks make 35. A tick's walk is about 0.12, more than
            // kSkin, so even one tick lost at a seam fails the test.
            EXPECT_THAT(hero.Position(), IsAt(kStart + 35, 0, kSkin)) << "dropped from " << drop;
        }
    }
}

TEST_F(PhysicsTest, NothingClingsToAWallOrItsSeams) {
    for (float y = -20; y < 5; ++y) AddBlock({{1, y}, {2, y + 1}});
    for (const Shape& shape : kHeroShapes) {
        Body& hero = AddHero({0.4f, 0}, shape);
        Walk(hero, 7, 60);
        // This is the speed of a free fall after one second, so pressing against the wall may cost
        // nothing. The fall is about 15 units, which keeps the hero beside the wall, whose foot is
        // at -20.
        EXPECT_NEAR(hero.Velocity().y, -3 * 9.81f, 0.01f);
        EXPECT_NEAR(hero.Object().Get<Collider>()->Bounds().max.x, 1, kSkin);
    }
}

TEST_F(PhysicsTest, NoRunningAndJumpingGetsIntoTheBlocksOfARoom) {
    Random random(5);
    for (float x = -8; x <= 8; ++x) {
        for (float y = -1; y <= 8; ++y) {
            const bool rim = std::abs(x) == 8 || y == -1 || y == 8;
            // The rim is closed, and the three middle columns stay free inside it so that the hero
            // has room to start.
            if (rim || (std::abs(x) > 1 && random.Chance(20))) AddBlock({{x, y}, {x + 1, y + 1}});
        }
    }
    for (const Shape& shape : {Shape::Box({0.6f, 0.9f}), Shape::Circle(0.4f)}) {
        Body& hero = AddHero({0.5f, 1}, shape);
        for (int move = 0; move < 400; ++move) {
            hero.SetVelocity({0, random.Range(-25.f, 25.f)});
            Walk(hero, random.Range(-12.f, 12.f), 10);
            // These shapes are centred on the body's position, and a circle of 0.3 fits inside
            // both. If a slightly smaller one touches ground, the hero has sunk into a block.
            ASSERT_FALSE(Physics::OverlapCircle(hero.Position(), 0.3f - kSkin, kGround))
                << "in move " << move;
        }
    }
}

TEST_F(PhysicsTest, AMovingParentCarriesABodyThatStandsOnIt) {
    GameObject& lift = AddBlock({{-2, -1}, {2, 0}}).Object();
    Body& hero = AddHero({});
    hero.Object().SetParent(&lift);
    for (int i = 0; i < 60; ++i) {
        // The lift drops 0.2 in a tick, far more than the hero would fall in his first, about
        // 0.01, so gravity alone could not keep him on it.
        lift.SetPosition(lift.Position() + Vec2{0.1f, -0.2f});
        Step();
    }
    EXPECT_THAT(hero.Position(), IsAt(6, -12, kSkin));
}

}  // namespace
