// What the tests of platforms, bricks, mechanisms and traps share.
#pragma once

#include "support/LevelTest.h"

class PropTest : public LevelTest {
protected:
    static Vec2 At() { return Hero().Position(); }
    static bool Riding() { return Hero().Object().Parent() != nullptr; }
    static bool Hurt() { return Hero().Health() < PlayerPlatformerController::kFullHealth; }

    /// Lets the hero fall from there until he stands on something.
    void DropAt(Vec2 place) {
        Do(fmt::format("place {} {}; step 2", place.x, place.y));
        Land();
    }
    void Land() {
        ASSERT_TRUE(StepUntil([] { return Hero().grounded; }));
        Step(2);
    }
    /// One jump, to its end; gives the greatest height that it reached.
    float Hop() {
        Jump();
        return PeakOfFlight();
    }
    float PeakOfFlight() {
        float peak = 0;
        EXPECT_TRUE(StepUntil([] { return !Hero().grounded; }));
        EXPECT_TRUE(StepUntil([&] {
            peak = std::max(peak, At().y);
            return Hero().grounded;
        }));
        Step(2);
        return peak;
    }
    void DieAndRespawn() {
        Hero().DeadFull();
        AwaitPlay();
    }
    /// Pauses for a second, in which the object must neither move nor turn.
    void ExpectStillInPause(const GameObject& object) {
        Tap("UIController.ButtonPause");
        const Affine before = object.World();
        Step(kSecond);
        EXPECT_TRUE(object.World() == before);
        Tap("SettingManager.ButtonExit");
        AwaitPlay();
    }
};
