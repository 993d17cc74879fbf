/*
 * Kills the hero at awkward moments, such as on his way into a wave or beside a boss, and checks
 * where and how play goes on. WalkIntoTheNextWave brings him through a gate and returns while win
 * is still set and the game is moving him, so that a test can step in before he has control. Other
 * tests carry buffs through a gate and check the events that a throw and a death report.
 */
#include "bosses/Boss.h"
#include "player/gates/FinishGate.h"
#include "support/WindowTest.h"

namespace {

using BuffSort = PlayerPlatformerController::BuffSort;
using State = GameController::State;

class HeroDeath : public LevelTest {
protected:
    /// Leaves through the first wave's gate, and gives back once he is seen walking into the second.
    void WalkIntoTheNextWave(std::string_view next) {
        Play(Wave(Flat("..S.....G...........")) + Wave(next));
        Do("down right");
        ASSERT_TRUE(StepUntil([] { return Hero().win; }));
        Do("up right");
        // The first wave is 20 wide and the next begins at 20 + 50 = 70, so x > 60 shows that he
        // has been moved across.
        ASSERT_TRUE(StepUntil([] { return Level().wave == 1 && Hero().win && Hero().Position().x > 60; }));
        ASSERT_TRUE(StepUntil([] { return Hero().Object().Get<Rig>()->Enabled(); }));
    }
};

TEST_F(HeroDeath, ADeathWhileWalkingIntoAWaveEndsInARespawnAtItsStart) {
    // The second map has its pit in columns 3 to 5, right after the start in column 2, so he falls
    // in without being struck down.
    const struct {
        const char* what;
        const char* wave;
        bool struckDown;
    } cases[]{
        {"struck down on the way", "\n..S.................F\n#####################\n", true},
        {"into a pit beside the start", "\n..S.................F\n###...###############\n", false},
    };
    for (const auto& [what, wave, struckDown] : cases) {
        SCOPED_TRACE(what);
        WalkIntoTheNextWave(wave);
        const Vec2 start = Level().checkPoint;
        Step(10);
        if (struckDown) Hero().DeadFull();
        ASSERT_TRUE(StepUntil([] { return Hero().dead; }));
        // Looked at in each tick until the respawn: the state has to stay at wait for as long as
        // he is dead.
        bool playedWhileDead = false;
        ASSERT_TRUE(StepUntil([&] {
            playedWhileDead |= Hero().dead && Level().state != State::wait;
            return !Hero().dead;
        }));
        EXPECT_FALSE(playedWhileDead);
        AwaitPlay();
        EXPECT_FALSE(Hero().win);
        // One life of five is gone, so the death counted once.
        EXPECT_EQ(DataPlayer::alive, 4);
        EXPECT_NEAR(Hero().Position().x, start.x, 0.01);

        // The short jump carries him over the pit of the second case, which is still there after
        // the respawn.
        Do("down right; down jump; step 6; up jump");
        ASSERT_TRUE(StepUntil([] { return Level().Won(); }));
        Do("up right");
        EXPECT_NEAR(Hero().Position().x, Find<FinishGate>().Position().x, 1.1f) << "he fades out at the gate";
    }
}

TEST_F(HeroDeath, ARespawnBesideTheBossIsMovedClearOfHim) {
    for (const float bossOffset : {2.5f, 3.5f}) {
        SCOPED_TRACE(bossOffset);
        Play(Wave(R"(
#........................#
#....S.........B.........#
##########################
)",
                  "B = { kind = 'BossRooster', cooldown = 600 }", "mode = 'BOSS'"));
        const Vec2 start = Level().checkPoint;
        Find<Boss>().SetPosition({start.x + bossOffset, 1});
        Hero().DeadFull();
        AwaitPlay();
        // A boss 2.5 away shifts the respawn by 10 to the right, and one 3.5 away leaves it at the
        // check point.
        EXPECT_NEAR(Hero().Position().x, bossOffset < 3 ? start.x + 10 : start.x, 0.01);
    }
}

TEST_F(HeroDeath, BuffsKeepTheirTimeThroughAGateAndTheFirstOfThemShowsAgain) {
    Play(Wave(Flat("..S.....G...........")) + Wave(Flat("..S..........F......")));
    for (const BuffSort sort : {BuffSort::Magnet, BuffSort::Speed, BuffSort::Shield}) Hero().addBuff(sort);
    Do("down right");
    ASSERT_TRUE(StepUntil([] { return Hero().win; }));
    Do("up right");
    // Read as he enters the gate and compared once he plays again: the walk between the waves must
    // not use up the shield's time.
    const float shieldLeft = Level().shieldBuff->fillAmount;
    Step(2);
    EXPECT_FALSE(Hero().effectShield->ActiveSelf());
    EXPECT_TRUE(Hero().effectShoe->ActiveSelf());

    AwaitPlay();
    EXPECT_TRUE(Hero().shield && Hero().magnet && Hero().speed);
    EXPECT_FLOAT_EQ(Level().shieldBuff->fillAmount, shieldLeft);
    // All three buffs are running, but the magnet's effect stays hidden while those of the shield
    // and the shoe show.
    EXPECT_TRUE(Hero().effectShield->ActiveSelf());
    EXPECT_TRUE(Hero().effectShoe->ActiveSelf());
    EXPECT_FALSE(Hero().effectMagnet->ActiveSelf());
}

class HeroEvents : public WindowTest {};

TEST_F(HeroEvents, AThrowAndADeathNameTheLevelAndItsMap) {
    const struct {
        TypeMap map;
        int number;
        // The shot's name pads the level to two digits and the death's does not, which level 5
        // shows: 05 against 5.
        const char *shot, *death;
    } levels[]{
        {TypeMap::SNOW, 5, "SHOOT_BOOMERANG_LEVEL_05_MAP_SNOW", "DEAD_LEVEL_5_MAP_SNOW"},
        {TypeMap::DESERT, 10, "SHOOT_BOOMERANG_LEVEL_10_MAP_DESERT", "DEAD_LEVEL_10_MAP_DESERT"},
    };
    for (const auto& [map, number, shot, death] : levels) {
        SCOPED_TRACE(death);
        Enter(Wave(Flat("..S.....................")), map, number);
        // A single boomerang, so that holding attack for 30 ticks reports one throw.
        Hero().addBumerang(1);
        Do("down attack; step 30; up attack");
        Hero().DeadFull();
        Step();
        EXPECT_THAT(Events(), testing::ElementsAre(shot, death));
    }
}

}  // namespace
