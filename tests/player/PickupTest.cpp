/*
 * Plays short strips of coins, stars, items and eggs, and checks what the hero is granted and
 * when. A test lays out its level with Strip, brings the hero to the pickups by running, placing
 * or dying, then reads the totals in DataPlayer, the sounds heard and the objects still active.
 * Touch and reward are checked apart where time passes between them: a coin adds its 10 on
 * reaching the HUD, and an egg shows its reward some ticks after the touch.
 */
#include <set>

#include "StripTest.h"
#include "core/pools/ObjectPoolerManager.h"
#include "core/progress/DataPlayer.h"
#include "player/effects/EffectSkeleton.h"
#include "player/pickups/Egg.h"
#include "player/pickups/Gold.h"
#include "player/pickups/GoldBrick.h"
#include "player/pickups/Items.h"
#include "player/pickups/Star.h"

namespace {

// The amounts differ from one another and from a coin's 10, so a total tells which thing was
// taken.
const std::string kLegend = R"(
b = { kind = "ItemBumerang", count = 7 }
h = { kind = "Heart" }
a = { kind = "Alive" }
1 = { kind = "Buff", sort = 1 }
2 = { kind = "Buff", sort = 2 }
3 = { kind = "Buff", sort = 3 }
e = { kind = "Egg", goldcount = 70, bumerangcount = 4 })";

using PickupTest = StripTest;

TEST_F(PickupTest, ACoinRingsAtTheTouchAndCountsAtTheHud) {
    Play(Strip({".S..o"}));
    Do("down right");
    ASSERT_TRUE(StepUntil([&] { return TimesHeard("CollectCoin") > 0; }));
    EXPECT_EQ(DataPlayer::coin, 0);
    ASSERT_EQ(FindActive<EffectSkeleton>().size(), 1u);
    // The coin is in column 4 of the row that rests on the floor at y = 3, so its cell's centre is
    // (4.5, 3.5).
    EXPECT_EQ(FindActive<EffectSkeleton>()[0]->Position(), (Vec2{4.5f, 3.5f}));

    Do("up right");
    ASSERT_TRUE(StepUntil([] { return DataPlayer::coin > 0; }, kSecond));
    EXPECT_LT(Distance(Find<Gold>().Position(), Level().coinTarget->Position()), 0.3f);
    // A death after the count must neither take the 10 back nor bring the coin out again.
    Die();
    EXPECT_EQ(DataPlayer::coin, 10);
    EXPECT_EQ(TimesHeard("CollectCoin"), 1);
    EXPECT_TRUE(FindActive<Gold>().empty());
}

TEST_F(PickupTest, CoinsAndStarsCatchUpWithTheHudOfASprintingHero) {
    Play(Strip({".S3...........o*o*o*o*"}, kLegend));
    RunTo(36);
    EXPECT_EQ(DataPlayer::coin, 40);
    EXPECT_EQ(TimesHeard("CollectStar"), 4);
    EXPECT_TRUE(FindActive<Star>().empty());
    // Four stars were heard, but the level's own count stays at 3.
    EXPECT_EQ(Level().Stars(), 3);
}

TEST_F(PickupTest, ACoinThatTheHeroAppearsOnIsGranted) {
    Play(Strip({".S..........o"}));
    Do("place 12.5 3; step 60");
    EXPECT_EQ(DataPlayer::coin, 10);
}

TEST_F(PickupTest, TheMagnetDrawsNearCoinsToTheHeroAndOnToTheHud) {
    Play(Strip({"....o........o......o", "", ".S..........2"}, kLegend));
    // The coins hang two rows above his path, so without the magnet he passes under the first one
    // and gets nothing.
    RunTo(10.5f);
    Step(kSecond);
    EXPECT_EQ(DataPlayer::coin, 0);

    // The second coin's zone holds him already when he takes the magnet.
    RunTo(12);
    const Gold& coin = Find<Gold>(1);
    ASSERT_TRUE(StepUntil([&] {
        return Distance(coin.Position(), Hero().Position() + Vec2{0, 0.5f}) < 0.11f;
    }));
    EXPECT_EQ(DataPlayer::coin, 0);
    Step(2 * kSecond);
    EXPECT_EQ(DataPlayer::coin, 10);
    EXPECT_EQ(TimesHeard("CollectCoin"), 0);
    // The first coin was passed before he had the magnet and the third, in column 20, is still too
    // far off, so both remain.
    EXPECT_EQ(FindActive<Gold>().size(), 2u);
}

TEST_F(PickupTest, ItemsGrantWhatTheirLegendSays) {
    Play(Strip({".S......b.h.a.1.2.3"}, kLegend));
    const int lives = DataPlayer::alive;
    // The hit takes him below 3 first; at full health the heart's effect could not be seen.
    Hero().addDamage(0);
    Step(kSecond);
    RunTo(15);
    EXPECT_EQ(DataPlayer::bumerang, 7);
    EXPECT_EQ(TimesHeard("CollectBoomerang"), 1);
    EXPECT_EQ(Hero().Health(), 3);
    EXPECT_EQ(DataPlayer::alive, lives + 1);
    EXPECT_TRUE(Hero().shield && !Hero().magnet && !Hero().speed);
    RunTo(17);
    EXPECT_TRUE(Hero().magnet && !Hero().speed);
    RunTo(19);
    EXPECT_TRUE(Hero().speed);
    EXPECT_EQ(FindActive<SensorTrigger>().size(), 1u) << "only the kill zone is left";
}

TEST_F(PickupTest, ADeadHeroTakesOnlyHeartsAndLives) {
    for (const char sign : std::string("o*b1eha")) {
        SCOPED_TRACE(sign);
        // His dying hop carries him through it.
        Play(Strip({std::string(".") + sign, "", ".S"}, kLegend));
        Hero().DeadFull();
        Step(2 * kSecond);
        // Index 0 is the kill zone, so the strip's one pickup is at index 1.
        const SensorTrigger& pickup = Find<SensorTrigger>(1);
        EXPECT_EQ(pickup.Object().ActiveSelf(), sign != 'h' && sign != 'a');
        EXPECT_THAT(Sounds(), testing::Not(testing::Contains(testing::StartsWith("Collect"))));
    }
}

TEST_F(PickupTest, AnEggGrantsOneOfSevenRewardsAndShowsWhich) {
    std::set<size_t> drawn;
    for (int seed = 1; seed <= 60 && drawn.size() < 7; ++seed) {
        SCOPED_TRACE(seed);
        // Rewards are recognised by exact totals such as 70 coins, so nothing from an earlier seed
        // may still count.
        Wipe();
        Play(Strip({".S......e"}, kLegend), {"--seed", std::to_string(seed)});
        const int lives = DataPlayer::alive;
        Hero().addDamage(0);
        Do("step 40; place 8.5 3; step 20");
        const Egg& egg = Find<Egg>();
        // 20 ticks after the touch the reward is still hidden; another 20 later it must be
        // showing.
        EXPECT_FALSE(egg.textMesh->Live());
        Step(20);

        const struct {
            bool granted;
            Ref<Sprite> icon;
            const char* text;
        } rewards[] = {{DataPlayer::coin == 70, egg.gold, "+70"},
                       {DataPlayer::bumerang == 4, egg.bumerang, "+4"},
                       {Hero().Health() == 3, egg.health, ""},
                       {DataPlayer::alive == lives + 1, egg.alive, ""},
                       {Hero().shield, egg.shield, ""},
                       {Hero().magnet, egg.magnet, ""},
                       {Hero().speed, egg.shoe, ""}};
        int granted = 0;
        for (size_t i = 0; i < std::size(rewards); ++i) {
            EXPECT_EQ(rewards[i].icon->Live(), rewards[i].granted);
            if (!rewards[i].granted) continue;
            ++granted;
            drawn.insert(i);
            EXPECT_EQ(egg.textMesh->text, rewards[i].text);
        }
        EXPECT_EQ(granted, 1);

        // Leaving and touching the egg again must not open it a second time.
        Do("place 5 3; step 5; place 8.5 3; step 120");
        EXPECT_EQ(TimesHeard("CollectEgg"), 1);
        EXPECT_FALSE(egg.Live());
    }
    EXPECT_EQ(drawn.size(), 7u);
}

TEST_F(PickupTest, AnEggStaysShutForAHeroWhoIsWalkingOut) {
    Play(Strip({".S...Fe"}, kLegend));
    Do("down right");
    ASSERT_TRUE(StepUntil([] { return Level().Won(); }));
    // The egg's cell starts at x = 6, so he has reached it and the silence is not for want of a
    // touch.
    EXPECT_GT(Hero().Position().x, 6.2f);
    EXPECT_EQ(TimesHeard("CollectEgg"), 0);
}

TEST_F(PickupTest, ABricksCoinCountsAfterASecondEachTimeItIsUsed) {
    Play(Strip({".S"}));
    // The second round starts from 10 and draws on the pool again, after the first coin has gone
    // inactive.
    for (const int before : {0, 10}) {
        ObjectPoolerManager::Instance->coinPooler->Spawn({4, 6});
        Step(kSecond - 2);
        EXPECT_EQ(DataPlayer::coin, before);
        Step(5);
        EXPECT_EQ(DataPlayer::coin, before + 10);
        EXPECT_TRUE(FindActive<GoldBrick>().empty());
    }
}

}  // namespace
