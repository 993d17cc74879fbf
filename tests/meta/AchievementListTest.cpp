/*
 * Drives the achievement list from the map screen: progress is raised on the home screen, the list
 * is opened from the top bar and rewards are claimed by tapping. Row reads an entry by its
 * position, so the checks cover the sorting of the list as well as its text.
 */
#include "MapTest.h"
#include "core/progress/AchievementsDictionary.h"

class AchievementListTest : public MapTest {
protected:
    static constexpr char kClaim[] = "AchievementObject.ButtonCollect";

    static AchievementInformation& Record(Species kind) {
        return AchievementsDictionary::Achievement(kind).achievementInformation;
    }
    static bool Badge() { return Find<AchievementPopUp>().notification->ActiveSelf(); }
    static std::string Row(size_t index) {
        const auto& row = Find<AchievementObject>(index);
        return row.title->text + " " + row.ratioFill->text;
    }
    // Taps the first reachable collect button, then closes the reward box so that the next claim
    // can follow.
    void Claim() {
        Tap(kClaim);
        Close("AchievementRewardCollectedPopup");
    }
};

TEST_F(AchievementListTest, EachMissionPaysOnceAndOnlyRunningTotalsKeepTheirSurplus) {
    OpenHome();
    RaiseAchievement(Species::KillMushroomCap, 20);
    RaiseAchievement(Species::PassLevel, 12);
    GoToMap();
    EXPECT_TRUE(Badge());
    Tap("TopMap.OnAchievementsClick");
    for (const char* top : {"Finish 5 levels 5/5", "Finish 10 levels 5/5", "Defeat 5 mushrooms 5/5"}) {
        EXPECT_EQ(Row(0), top);
        Claim();
    }
    EXPECT_FALSE(Badge());
    EXPECT_EQ(TimesSent("CLAIM_QUEST"), 3);

    OpenMap();
    Tap("TopMap.OnAchievementsClick");
    Await("AchievementPopUp.Exit");
    EXPECT_FALSE(CanTap(kClaim) || Badge());
    // Levels keep their surplus: 12 less 5 for each of two paid missions leaves 2 of 5, a fill of
    // 0.4. Mushrooms do not: 20 paid for a mission of 5, and the next starts at 0 instead of 15.
    EXPECT_EQ(Row(0), "Finish 15 levels 2/5");
    EXPECT_FLOAT_EQ(Find<AchievementObject>().fill->fillAmount, 0.4f);
    EXPECT_EQ(Row(5), "Defeat 15 mushrooms 0/15");
    EXPECT_EQ(Stored(), (Purse{800, 20, 4}));
}

TEST_F(AchievementListTest, AFinishedLadderGoesDimmedToTheEndOfTheList) {
    OpenHome();
    // With two missions already marked as paid, the single claim below finishes the ladder.
    Record(Species::KillMushroomCap).missionComplete = 2;
    RaiseAchievement(Species::KillMushroomCap, 31);
    RaiseAchievement(Species::KillBoss, 9);
    GoToMap();
    Tap("TopMap.OnAchievementsClick");
    Claim();
    EXPECT_EQ(Row(2), "Defeat the rooster 0/1");
    EXPECT_EQ(Row(12), "Defeat 30 mushrooms 30/30");
    EXPECT_FLOAT_EQ(Find<AchievementObject>(12).bg->color.a, 144 / 255.f);

    const GameObject& view = *Find<AchievementPopUp>().grid->Object().Parent();
    for (int pulls = 0; pulls < 4; ++pulls) Drag(view, {0, 400});
    EXPECT_NEAR(Find<AchievementObject>(12).Position().y, view.Position().y, 3.65f) << "it scrolls into view";
}
