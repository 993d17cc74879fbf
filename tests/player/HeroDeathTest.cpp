#include "support/LevelTest.h"

namespace {

using State = GameController::State;

class HeroDeath : public LevelTest {
protected:
    /// Leaves through the first wave's gate, and gives back once he is seen walking into the second.
    void WalkIntoTheNextWave(std::string_view next) {
        Play(Wave(Flat("..S.....G...........")) + Wave(next));
        Do("down right");
        ASSERT_TRUE(StepUntil([] { return Hero().win; }));
        Do("up right");
        ASSERT_TRUE(StepUntil([] { return Level().wave == 1 && Hero().win && Hero().Position().x > 60; }));
        ASSERT_TRUE(StepUntil([] { return Hero().Object().Get<Rig>()->Enabled(); }));
    }
};

TEST_F(HeroDeath, ADeathWhileWalkingIntoAWaveEndsInARespawnAtItsStart) {
    const struct {
        const char* what;
        const char* wave;
        bool struckDown;
    } cases[]{
        {"struck down on the way", "\n..S.................F\n#####################\n", true},
        {"into a pit beside the start",
         "\n....................F\n..S.....#############\n###...###############\n", false},
    };
    for (const auto& [what, wave, struckDown] : cases) {
        SCOPED_TRACE(what);
        WalkIntoTheNextWave(wave);
        const Vec2 start = Level().checkPoint;
        Step(10);
        if (struckDown) Hero().DeadFull();
        ASSERT_TRUE(StepUntil([] { return Hero().dead; }));
        bool playedWhileDead = false;
        ASSERT_TRUE(StepUntil([&] {
            playedWhileDead |= Hero().dead && Level().state != State::wait;
            return !Hero().dead;
        }));
        EXPECT_FALSE(playedWhileDead);
        AwaitPlay();
        EXPECT_FALSE(Hero().win);
        EXPECT_EQ(DataPlayer::alive, 4);
        EXPECT_NEAR(Hero().Position().x, start.x, 0.01);

        RunTo(start.x + 1.5f);
        EXPECT_FALSE(Hero().win) << "the next gate is not reached at once";
    }
}

}  // namespace
