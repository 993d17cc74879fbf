/*
 * Checks the daily calendar: which day is offered, what it pays, and when it opens by itself on
 * the map. Progress lives in the store, so relaunching at another time with OpenMap plays the next
 * visit of the same player. Marks condenses the calendar into one letter a day, which lets a table
 * of visits state the whole expected picture.
 */
#include "MapTest.h"

class DailyRewardTest : public MapTest {
protected:
    static constexpr char kOpen[] = "TopMap.OnDailyRewardClick", kClaim[] = "DailyRewardPopUp.Reward";

    static bool Badge() { return Find<DailyRewardPopUp>().notification->ActiveSelf(); }
    /// A letter a day: x claimed, o claimable.
    static std::string Marks() {
        std::string marks;
        for (const RewardObject* day : FindAll<RewardObject>())
            marks += day->collected->ActiveSelf() ? 'x' : day->collect->ActiveSelf() ? 'o' : '.';
        return marks;
    }
    void OpenCalendar() {
        Tap(kOpen);
        Await("DailyRewardPopUp.Exit");
    }
};

// Year, month and day of the month are each compared on their own: any one that is later makes a new day.
TEST_F(DailyRewardTest, EachNewDayPaysTheNextDayOnceUntilTheCalendarIsFull) {
    struct Visit {
        const char *now, *marks;
        Purse purse;
    };
    // The visits build on one another, so their order matters. The marks are those before the
    // claim, the purse is the one after it. February 20 follows a claim on March 15 and still
    // counts as new, because 20 is later than 15; January 15 is later in no part, so nothing is
    // offered.
    for (const Visit& visit : {
             Visit{"2031-03-15T00:01:00", "o......", {300, 0, 0}},
             Visit{"2031-03-15T23:58:00", "x......", {300, 0, 0}},
             Visit{"2031-02-20T12:00:00", "xo.....", {300, 15, 0}},
             Visit{"2031-01-15T12:00:00", "xx.....", {300, 15, 0}},
             Visit{"2031-12-31T23:58:00", "xxo....", {300, 15, 3}},
             Visit{"2032-01-01T00:01:00", "xxxo...", {1100, 15, 3}},
             Visit{"2031-12-31T12:00:00", "xxxxo..", {1100, 45, 3}},
             Visit{"2031-12-31T23:00:00", "xxxxx..", {1100, 45, 3}},
             Visit{"2033-02-03T12:00:00", "xxxxxo.", {1100, 45, 8}},
             Visit{"2032-02-04T12:00:00", "xxxxxxo", {3600, 45, 8}},
             Visit{"2032-02-05T12:00:00", "xxxxxxx", {3600, 45, 8}},
         }) {
        SCOPED_TRACE(visit.now);
        const size_t day = std::string_view(visit.marks).find('o');
        const bool waiting = day != std::string_view::npos;
        OpenMap(visit.now);
        EXPECT_EQ(Badge(), waiting);
        OpenCalendar();
        EXPECT_EQ(Marks(), visit.marks);
        if (waiting) {
            Tap(kClaim);
            Close("PopupCollectedReward");
            // The position in the marks counts from 0 and the event's day from 1. The count of one
            // holds for this launch, not for the whole table.
            EXPECT_EQ(TimesSent(fmt::format("DAILY_CLAIM_DAY_{}", day + 1)), 1);
        }
        EXPECT_FALSE(CanTap(kClaim) || Badge());
        EXPECT_TRUE(Shows("Claimed") && Shows("3up"));
        EXPECT_EQ(Stored(), visit.purse);
    }
}

TEST_F(DailyRewardTest, TheWheelFollowsItButNotOnTheFirstClose) {
    Preset("FirstPlay", 1);
    OpenHome();
    // OpenHome sets both chances to zero, so they have to be raised after it and before the map is
    // entered.
    Config().percentShowDailyReward = Config().percentShowSpin = 100;
    GoToMap();
    Close("DailyRewardPopUp");
    EXPECT_EQ(Store::GetInt("FirstPlay"), 2);
    OpenCalendar();
    Close("DailyRewardPopUp");
    Close("SpinPopUp");
    // The third close brings no second wheel: the level buttons are reachable straight after it.
    OpenCalendar();
    Close("DailyRewardPopUp");
    EXPECT_TRUE(CanTap(kLevel));
    // One opening came by itself on arrival and two from the button.
    EXPECT_EQ(TimesSent("OPEN_DAILY"), 3);
}

TEST_F(DailyRewardTest, ATableOfAnyLengthIsSafe) {
    struct Row {
        int claimed;
        size_t daysOnArrival, daysAtClaim;
        bool offered;
        int coins;
    };
    // The calendar ends after seven days even if the table has 30. In the third row day 4 is
    // offered from a table of 7, which shrinks to 2 before the tap, so the claim finds no entry
    // and pays 0. A negative count still offers a day and pays its 5 coins.
    for (const Row& row : {Row{6, 30, 30, true, 5}, Row{7, 30, 30, false, 0}, Row{3, 7, 2, true, 0},
                           Row{0, 7, 0, true, 0}, Row{0, 0, 0, false, 0}, Row{-4, 7, 7, true, 5}}) {
        SCOPED_TRACE(fmt::format("{} of {}, then {}", row.claimed, row.daysOnArrival, row.daysAtClaim));
        Preset("Coin", 0);
        Preset("DailyRewarded", row.claimed);
        // This is no readable date, and it must not keep a claim from being offered.
        Preset("TimeReward", "yesterday");
        OpenHome();
        Config().rewards.assign(row.daysOnArrival, {5, "coins"});
        GoToMap();
        OpenCalendar();
        Config().rewards.resize(row.daysAtClaim);
        ASSERT_EQ(CanTap(kClaim), row.offered);
        if (row.offered) Tap(kClaim);
        EXPECT_EQ(Store::GetInt("Coin"), row.coins);
    }
}
