/*
 * Checks the boxes that show a reward and offer a video to double it: daily, mission, spin and
 * chest. Each test hands a reward straight to a box on the map screen, taps through it and
 * compares the stored purse of coins, boomerangs and lives. The boxes differ in what they grant:
 * the spin box adds just the double, while the others also pay the reward itself.
 */
#include "support/WindowTest.h"

using testing::ElementsAre;

class RewardBoxTest : public WindowTest {
protected:
    void SetUp() override { EnterMap(); }

    static void OpenDaily(const DailyReward& day) {
        Find<PopupCollectedReward>().Get(day);
        Find<PopupCollectedReward>().SetActive(true);
    }
    void Close(const std::string& box) {
        Tap(box + ".Exit");
        // Nothing may be reachable right after the tap, so a second tap cannot close the box again
        // or hit the map while it goes away.
        EXPECT_THAT(Buttons(), testing::IsEmpty());
        Step(kSecond);
    }
};

TEST_F(RewardBoxTest, AVideoGrantsOnceMoreAndCountsUpToTheDouble) {
    struct Row {
        DailyReward day;
        int steps;
        const char* doubled;
    };
    // Small amounts count up one unit per sound, as 15 coins in 15 steps, whereas 150 coins take
    // only 22.
    for (const Row& row : {Row{{150, "coins"}, 22, "+300"}, Row{{15, "coins"}, 15, "+30"},
                           Row{{40, "bumerangs"}, 40, "+80"}, Row{{3, "alives"}, 3, "6Up"}}) {
        OpenDaily(row.day);
        ClearLog();
        Tap("PopupCollectedReward.Video");
        WatchAd();
        Step(3 * kSecond);
        EXPECT_EQ(TimesHeard("CoinWin"), row.steps);
        EXPECT_TRUE(Shows(row.doubled)) << row.doubled;
        EXPECT_THAT(Buttons(), ElementsAre("PopupCollectedReward.Exit"));
        EXPECT_EQ(TimesSent("DAILY_X2_REWARD_COMPLETED"), 1);
        Close("PopupCollectedReward");
    }
    // Every row is paid twice: 2 x 150 + 2 x 15 coins make 330, 2 x 40 boomerangs make 80 and 2 x
    // 3 lives make 6.
    EXPECT_EQ(Stored(), (Purse{330, 80, 6}));
}

TEST_F(RewardBoxTest, AnUnknownSortGivesNothingAndAHugeAmountDoesNotWrapAround) {
    // A kind that is not known still opens a box that can be closed, but there is no video, as
    // there is nothing to double.
    OpenDaily({5, "gems"});
    Await("PopupCollectedReward.Exit");
    EXPECT_FALSE(CanTap("PopupCollectedReward.Video"));
    Close("PopupCollectedReward");
    EXPECT_EQ(Stored(), (Purse{0, 0, 0}));

    // Doubled, this is 4,000,000,000, more than a 32-bit int can hold, so the count has to stop at
    // its upper limit.
    OpenDaily({2'000'000'000, "coins"});
    const Rig& box = *Find<PopupCollectedReward>().skeletonDisplay;
    EXPECT_EQ(box.color.a, 0) << "the box that was opened last time does not show";
    Tap("PopupCollectedReward.Video");
    WatchAd();
    EXPECT_EQ(Store::GetInt("Coin"), DataPlayer::kLargestCount);
    EXPECT_EQ(box.color.a, 1);
}

TEST_F(RewardBoxTest, AMissionsSlotsCountInTurnAndClosingShowsThemAllDoubled) {
    Find<AchievementRewardCollectedPopup>().Get({.rewards = {{"", SpeciesReward::Coins, 100},
                                                             {"", SpeciesReward::Boomerang, 5},
                                                             {"", SpeciesReward::Alive, 2}}});
    // The reward is paid as soon as the box gets it, before any tap.
    EXPECT_EQ(Stored(), (Purse{100, 5, 2}));
    Tap("AchievementRewardCollectedPopup.Video");
    WatchAd();
    // Stops halfway through the first slot, from 100 to 200, when the other two must still show
    // their single amounts.
    ASSERT_TRUE(StepUntil([&] { return Shows("+150"); }));
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"+5", "2Up"}));
    // Closing in the middle of the count jumps to the final figures in all three slots.
    Tap("AchievementRewardCollectedPopup.Exit");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"+200", "+10", "4Up"}));
    EXPECT_EQ(Stored(), (Purse{200, 10, 4}));
}

TEST_F(RewardBoxTest, TheSpinBoxGrantsOnlyTheDoubleAndAlwaysHandsBack) {
    int calls = 0;
    const auto handBack = Callback<>::Unowned([&calls] { ++calls; });
    Find<SpinGiftPopUp>().Information(handBack, {SpinGift::Species::fail});
    Await("SpinGiftPopUp.Exit");
    EXPECT_FALSE(CanTap("SpinGiftPopUp.Video"));
    Close("SpinGiftPopUp");

    Find<SpinGiftPopUp>().Information(handBack, {SpinGift::Species::boomerang, 25});
    Tap("SpinGiftPopUp.Video");
    WatchAd();
    Close("SpinGiftPopUp");
    EXPECT_EQ(calls, 2);
    // The 25 come from the video alone; the box does not pay the prize itself. Both closes called
    // back, with a prize and without.
    EXPECT_EQ(Stored(), (Purse{0, 25, 0}));
}

TEST_F(RewardBoxTest, AChestPaysItsContentsAndNoMoreForAVideoClosedEarly) {
    Find<ChestGiftPopup>().ShowPopUp(
        {{{ChestData::Species::COIN, 700}, {ChestData::Species::BOOMERANG, 20}}});
    Tap("ChestGiftPopup.Video");
    // Leaving the advertisement early pays nothing and brings the offer back, though the click has
    // been reported.
    Tap("Ad.Close");
    Await("ChestGiftPopup.Video");
    Close("ChestGiftPopup");
    EXPECT_EQ(Stored(), (Purse{700, 20, 0}));
    EXPECT_EQ(TimesSent("CLICK_BUTTON_X2_REWARD_CHEST"), 1);
}
