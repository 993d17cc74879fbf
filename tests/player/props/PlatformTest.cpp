/*
 * Checks how moving, fading and hidden platforms carry the hero, and what a jump, a death, a pause
 * or a gate does to the ride. A ride shows in the scene tree: while a deck carries him, the hero
 * is the child of another object, and Riding() reads just that. Most tests place one platform with
 * PlayWith, land him on it with Board and compare his position with the deck's. Respawns matter
 * throughout, since they must free the hero and, for several kinds, set the platform back.
 */
#include "PropTest.h"
#include "enemies/land/walkers/MushroomCap.h"
#include "player/platforms/Chain.h"
#include "player/platforms/GridPlatform.h"
#include "player/platforms/PlatformFade.h"
#include "player/platforms/RiddenPlatform.h"

namespace {

class PlatformTest : public PropTest {
protected:
    /// The deck's centre starts at (10.5, 5.8), its top at y = 6.
    void PlayWith(std::string_view fields) {
        Play(Wave(R"(
..........p.............
........................
........................
........................
.S......................
########################
)",
                  fmt::format("p = {{ {} }}", fields)));
    }
    static GameObject& Deck() { return *Find<Carrier>().part; }
    // The deck's top is 0.2 above its centre, so he falls 0.3 and has landed when this returns.
    void Board() { DropAt(Deck().Position() + Vec2{0, 0.5f}); }
};

TEST_F(PlatformTest, EveryMovingKindCarriesTheHeroSteadilyHaltsInAPauseAndLetsHimGo) {
    for (const char* fields : {
             R"(kind = "Platform", movePath = [[0, 4], [4, 4], [4, -2]], closed = true, speed = 5)",
             R"(kind = "PlatformOneWay", movePath = [[0, -3], [9, 4], [0, 4]])",
             R"(kind = "PlatformTween", movePath = [[3, 4], [3, -3]], speed = 7)",
             R"(kind = "PlatformAuto")",
             R"(kind = "PlatformAuto", targetTransform = [0, 5], speed = 7)",
             R"(kind = "PlatformAround", speed = 9)",
         }) {
        SCOPED_TRACE(fields);
        PlayWith(fields);
        Board();
        // The ride settles for a few ticks before his offset from the deck is taken as the measure
        // for the next 5 seconds.
        Step(10);
        const Vec2 place = At() - Deck().Position();
        float travelled = 0;
        for (int tick = 0; tick < 5 * kSecond; ++tick) {
            const Vec2 before = At();
            Step();
            travelled += Distance(before, At());
            ASSERT_TRUE(Hero().grounded) << tick;
            ASSERT_LT(Distance(At() - Deck().Position(), place), 0.005f) << tick;
        }
        // Without this, a deck that never moved would pass the checks above.
        EXPECT_GT(travelled, 10);
        ExpectStillInPause(Deck());

        const float takeOff = At().y;
        Jump();
        Step(6);
        EXPECT_FALSE(Riding());
        EXPECT_GT(At().y, takeOff + 1);

        Board();
        ASSERT_TRUE(Riding());
        // Here he dies as a rider, so the respawn itself has to detach him and put him back at the
        // start.
        DieAndRespawn();
        EXPECT_FALSE(Riding());
        EXPECT_LT(Distance(At(), {1.5f, 1}), 0.05f);
    }
}

TEST_F(PlatformTest, APathPlatformMovesOnlyWhileStoodOnAndStartsOverAtARespawn) {
    PlayWith(R"(kind = "Platform", movePath = [[6, 0], [6, 3]], closed = true)");
    const Vec2 start = Deck().Position();
    Step(kSecond);
    EXPECT_EQ(Deck().Position(), start);
    // The two given points and the closing leg back to the start make three legs, with a chain for
    // each.
    EXPECT_EQ(FindActive<Chain>().size(), 3u);

    Board();
    Step(kSecond);
    EXPECT_EQ(Find<RiddenPlatform>().sklanm->Current(), "move");
    Do("place 1.5 1; step 2");
    const float left = Deck().Position().x;
    Step(kSecond);
    EXPECT_EQ(Deck().Position().x, left);
    EXPECT_EQ(TimesHeard("PlatformTurnOn"), 1);
    EXPECT_EQ(TimesHeard("PlatformTurnOff"), 1);

    Board();
    // The ride goes on from where it stopped: the deck may be 0.01 to 0.39 further on, not back at
    // its start.
    EXPECT_NEAR(Deck().Position().x, left + 0.2f, 0.19f);
    DieAndRespawn();
    EXPECT_EQ(Deck().Position(), start);
    EXPECT_EQ(Find<RiddenPlatform>().sklanm->Current(), "idle");
    EXPECT_EQ(FindActive<Chain>().size(), 3u);
}

TEST_F(PlatformTest, AOneWayPlatformStaysAtItsEndUntilARespawn) {
    PlayWith(R"(kind = "PlatformOneWay", movePath = [[4, 0]])");
    for (int life = 0; life < 2; ++life) {
        EXPECT_NEAR(Deck().Position().x, 10.5f, 1e-3f);
        Board();
        Step(3 * kSecond);
        Hop();
        Step(kSecond);
        // The path of 4 takes the deck from 10.5 to 14.5. He comes down there again after the hop,
        // but is no longer a rider.
        EXPECT_NEAR(At().x, 14.5f, 0.05f);
        EXPECT_FALSE(Riding());
        DieAndRespawn();
    }
}

TEST_F(PlatformTest, SteppingBetweenTwoPlatformsKeepsTheHeroOnTheOneUnderHim) {
    Play(Wave(R"(
.....p..p...............
.S......................
########################
)",
              R"(p = { kind = "PlatformAuto", speed = 1, targetTransform = [12, 0] })"));
    GameObject &first = Find<Carrier>(0).Object(), &second = Find<Carrier>(1).Object();
    DropAt(first.Position() + Vec2{0, 0.5f});
    // The decks move in step with their centres 3 apart, so 1.5 from the first is the seam between
    // them. He crosses it, turns back to 0.5, then goes on to 2.5.
    for (const auto& [along, carrier] : {std::pair{1.5f, &second}, {0.5f, &first}, {2.5f, &second}}) {
        const bool right = At().x - first.Position().x < along;
        Do(right ? "down right" : "down left");
        // Waits until he has passed the mark in the direction he is walking, whichever that is.
        ASSERT_TRUE(StepUntil([&] { return (At().x - first.Position().x > along) == right; }));
        Do(right ? "up right; step 10" : "up left; step 10");
        EXPECT_EQ(Hero().Object().Parent(), carrier) << along;
    }
}

TEST_F(PlatformTest, ARiderWhoIsCarriedThroughAGateLeavesHisPlatformBehindForGood) {
    const char* ferry = R"(
.....p..................
.S........G.............
############............
)";
    for (const char* legend : {R"(p = { kind = "Platform", width = 9, movePath = [[14, 0]] })",
                               R"(p = { kind = "PlatformAuto", width = 9, speed = 1 })",
                               R"(p = { kind = "PlatformOneWay", width = 2, movePath = [[14, 0]] })"}) {
        SCOPED_TRACE(legend);
        Play(Wave(ferry, legend) + Wave(Flat(".S......p..............."), R"(p = { kind = "Platform" })"));
        Board();
        ASSERT_TRUE(StepUntil([] { return Hero().win; }));
        // He is still attached when he wins, so the passage to the next wave has to detach him.
        EXPECT_TRUE(Riding());
        AwaitPlay();
        EXPECT_FALSE(Riding());
        EXPECT_NEAR(At().x, Level().checkPoint.x + 2, 0.5f);
        EXPECT_EQ(DataPlayer::alive, 5);
        EXPECT_EQ(FindActive<Chain>().size(), 1u);

        // Index 1 is the platform of the second wave.
        DropAt(Find<Carrier>(1).Position() + Vec2{0, 0.5f});
        EXPECT_TRUE(Riding());
        Jump();
        Step(6);
        EXPECT_FALSE(Riding());
        // An object under an inactive parent is inactive too, so after this jump he must not end
        // up below something that was switched off.
        EXPECT_TRUE(Hero().Object().ActiveInHierarchy());
    }
}

TEST_F(PlatformTest, ADeckThatPressesTheHeroAgainstTerrainLetsHimThrough) {
    struct Case {
        const char* way;
        Vec2 hero;  // From the deck.
    };
    // From (10.5, 3.8) the deck rises into the ceiling with him on top, sinks onto him where he
    // stands on the floor at y = 1, or carries him into the wall at x = 15.
    for (const Case& row : {Case{"[0, 3]", {0, 0.3f}}, {"[0, -4]", {0, -2.8f}}, {"[6, 0]", {1, 0.3f}}}) {
        for (const int speed : {2, 7}) {
            SCOPED_TRACE(fmt::format("{} at {}", row.way, speed));
            Play(Wave(R"(
########################
...............#########
...............#########
..........p....#########
........................
.S......................
########################
)",
                      fmt::format(R"(p = {{ kind = "PlatformAuto", speed = {}, targetTransform = {} }})",
                                  speed, row.way)));
            // The offsets fit the terrain only while the deck is at its starting point, so he is
            // placed at that moment.
            ASSERT_TRUE(StepUntil([] { return Distance(Deck().Position(), {10.5f, 3.8f}) < 0.01f; }));
            Hero().SetPosition(Deck().Position() + row.hero);
            for (int tick = 0; tick < 7 * kSecond; ++tick) {
                Step();
                // The bounds lie just inside the floor, below the ceiling and at the wall's face,
                // so being squeezed into any of them fails.
                ASSERT_TRUE(At().y > 0.7f && At().y < 5.2f && At().x < 15) << At().x << ", " << At().y;
            }
            EXPECT_TRUE(Hero().grounded);
        }
    }
}

TEST_F(PlatformTest, AWalkerRidesAShuttle) {
    Play(Wave(R"(
........m...............
........p...............
........................
.S......................
########################
)",
              "p = { kind = \"PlatformAuto\" }\nm = { kind = \"MushroomCap\", onPlatform = true }"));
    for (int i = 0; i < 10; ++i) {
        Step(kSecond / 2);
        const Vec2 offset = Find<MushroomCap>().Position() - Deck().Position();
        // Within 1.5 sideways and about 0.2 above the centre, the walker is standing on the deck's
        // top.
        EXPECT_LE(std::abs(offset.x), 1.5f);
        EXPECT_NEAR(offset.y, 0.2f, 0.06f);
    }
}

TEST_F(PlatformTest, AFadingPlatformCyclesFromTheFirstTouchUntilARespawn) {
    PlayWith(R"(kind = "PlatformFade", waitTime = 1, fadeTime = 0.5)");
    const PlatformFade& platform = Find<PlatformFade>();
    // Waiting alone must not start the cycle; he can still land and stand for 80 ticks afterwards.
    Step(3 * kSecond);
    DropAt({10.5f, 6.2f});
    Step(80);
    EXPECT_NEAR(At().y, 6, 0.05f);
    Step(kSecond);
    EXPECT_NEAR(At().y, 1, 0.05f);
    EXPECT_EQ(platform.spriteRenderer->color.a, 0);
    Step(50);
    EXPECT_TRUE(platform.box->Enabled());
    // Nobody has touched it since it came back, so it is fading again by itself.
    ASSERT_TRUE(StepUntil([&] { return !platform.box->Enabled(); }));

    DieAndRespawn();
    // StepUntil gives false when its time runs out, which here means that the platform stayed
    // solid and opaque.
    EXPECT_FALSE(StepUntil([&] { return !platform.box->Enabled() || platform.spriteRenderer->color.a < 1; }));
}

TEST_F(PlatformTest, GridPlatformsAreThereOnlyWhileTheHeroIsNear) {
    PlayWith(R"(kind = "GridPlatform", platforms = [[0, -3], [3, -1]])");
    const auto shown = [] {
        return std::ranges::count_if(Find<GridPlatform>().Object().Children(), &GameObject::ActiveSelf);
    };
    EXPECT_EQ(shown(), 0);
    RunTo(7);
    EXPECT_EQ(shown(), 2);
    RunTo(4);
    EXPECT_EQ(shown(), 0);
    DropAt({13.5f, 7});
    // The offset [3, -1] puts this platform's centre at (13.5, 4.8) and its top at 5.
    EXPECT_NEAR(At().y, 5, 0.05f);
    DieAndRespawn();
    // Both remain shown after the respawn, although he is back where none was shown at first.
    EXPECT_EQ(shown(), 2);
}

}  // namespace
