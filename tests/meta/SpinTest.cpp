/*
 * Drives the prize wheel through the running game, by taps and stored values, and checks where it
 * stops, what it pays and when it may be spun again. OpenWheel starts from the map at a given
 * clock time and makes the segments pay alike; AwaitPrize waits for the result box and TakePrize
 * closes it too. The tests share the stored keys TIMESPIN, which holds the stamp of the free spin,
 * and VIDEOSPIN, which marks that the spin for a video is used. A result box has to be closed
 * before the next spin.
 */
#include "MapTest.h"

using testing::AllOf, testing::Ge, testing::Le;

class SpinTest : public MapTest {
protected:
    static constexpr char kSpin[] = "SpinPopUp.Spin";

    static SpinPopUp& Wheel() { return Find<SpinPopUp>(); }
    /// Every segment pays that many coins.
    void OpenWheel(const std::string& now, int coins = 10) {
        OpenMap(now);
        // Replaces the prize but keeps the percent, so the chances stay as configured. It comes
        // before the tap, so the wheel opens with these amounts.
        for (SpinGift& segment : Config().spinGifts) segment = {.count = coins, .percent = segment.percent};
        Tap("MapManager.Spin");
        Await("SpinPopUp.Exit");
    }
    void AwaitPrize() {
        ASSERT_TRUE(StepUntil([] { return Wheel().popUpGift->Object().ActiveSelf(); }, 20 * kSecond));
    }
    void TakePrize() {
        AwaitPrize();
        Close("SpinGiftPopUp");
    }
    /// The segment whose icon is nearest to straight under the pointer.
    static size_t Indicated() {
        const auto distance = [](const Ref<Image>& icon) {
            return Distance(icon->Position(), Wheel().kim->Position());
        };
        // The projection turns each icon into its distance from the pointer, and the position of
        // the smallest one is the segment's index. On a tie the lower index wins.
        return size_t(std::ranges::min_element(Wheel().icons, {}, distance) - Wheel().icons.begin());
    }
};

TEST_F(SpinTest, ThePointerShowsThePrizeForEveryStopOffset) {
    OpenMap();
    // Without a cooldown the six spins below follow each other with no video between them.
    Config().timeSpin = 0;
    // Segment 0 pays 1 coin, segment 7 pays 8. With no two prizes alike, the coins gained tell
    // which segment was drawn.
    for (int i = 0; i < SpinPopUp::kSegments; ++i)
        Config().spinGifts[size_t(i)] = {.count = i + 1, .percent = 12};
    Tap("MapManager.Spin");
    for (int spins = 0; spins < 6; ++spins) {
        const int before = Store::GetInt("Coin");
        Tap(kSpin);
        AwaitPrize();
        const size_t segment = Indicated();
        EXPECT_EQ(Wheel().texts[segment]->text, std::to_string(Store::GetInt("Coin") - before));
        // A spin makes five full turns, 1800 degrees, and 45 more for each segment. For segment 3
        // that is 1935, and the stop may lie between 1922.5 and 1964. The rotation counts from
        // zero on each spin, so the sixth passes the same check as the first.
        EXPECT_THAT(Wheel().spin->LocalRotation() - float(1800 + 45 * segment), AllOf(Ge(-12.5f), Le(29)));
        Close("SpinGiftPopUp");
    }
    // Six random spins can't reach every stop, so the wheel is turned by hand to both limits of
    // each segment. The limits are 41.5 degrees apart, which leaves 3.5 of a segment's 45 unused.
    for (size_t segment = 0; segment < SpinPopUp::kSegments; ++segment) {
        for (const float offset : {-12.5f, 29.f}) {
            Wheel().spin->SetLocalRotation(float(45 * segment) + offset);
            EXPECT_EQ(Indicated(), segment) << offset;
        }
    }
}

TEST_F(SpinTest, ACooldownGivesOneFreeSpinAndOneForAVideoAcrossRestartsAndClockChanges) {
    OpenWheel("2031-03-15T12:00:00");
    EXPECT_TRUE(Wheel().notification->ActiveSelf());
    Tap(kSpin);
    // A pause in the middle of a spin must neither end it nor give the buttons back.
    Engine::Current().SetPaused(true);
    Engine::Current().SetPaused(false);
    EXPECT_TRUE(Shows("Spinning"));
    EXPECT_THAT(Buttons(), testing::IsEmpty());
    TakePrize();
    // Five turns past eight segments make 40.
    EXPECT_GE(TimesHeard("Kim"), 40);
    EXPECT_EQ(TimesSent("OPEN_SPIN") + TimesSent("CLICK_BUTTON_SPIN"), 2);
    // Kept to show further down that the spin for a video leaves the stamp alone, so the cooldown
    // still runs from the free spin.
    const std::string stamp = Store::GetString("TIMESPIN");

    OpenWheel("2031-03-15T12:10:00");
    EXPECT_FALSE(Wheel().notification->ActiveSelf());
    // The cooldown is 30 minutes, and ten have passed. The free spin was taken some seconds after
    // twelve, so the rest is 20 minutes and a few seconds, which the two dots stand for.
    EXPECT_THAT(Wheel().text->text, testing::MatchesRegex("00:20:..\n or \nSpin Now"));
    Tap(kSpin);
    Tap("Ad.Close");
    // Opens a second video. The coins are compared while it is still showing, so 10 is what the
    // free spin alone has paid.
    Tap(kSpin);
    EXPECT_EQ(Store::GetInt("Coin"), 10) << "a video that was cut short spins nothing";
    WatchAd();
    TakePrize();
    EXPECT_EQ(TimesSent("WATCH_VIDEO_TO_CONTINUE_SPIN"), 1);
    EXPECT_EQ(Store::GetString("TIMESPIN"), stamp);

    // Both spins are used by now. Setting the clock back a day or a century must not bring one
    // back, and 12:30:05 is still a little short of 30 minutes after the stamp.
    for (const char* now : {"2031-03-14T12:00:00", "1931-03-15T12:00:00", "2031-03-15T12:30:05"}) {
        OpenWheel(now);
        EXPECT_FALSE(CanTap(kSpin)) << now;
    }
    EXPECT_EQ(Store::GetInt("Coin"), 20);
    // Goes on from the last of the three times, where the cooldown has only seconds left.
    ASSERT_TRUE(StepUntil([&] { return CanTap(kSpin); }, 20 * kSecond));
    EXPECT_TRUE(Shows("Spin"));
    EXPECT_EQ(Store::GetInt("VIDEOSPIN"), 0);
}

TEST_F(SpinTest, AStampThatIsNoNumberIsLongAgoAndTheLastSegmentTakesTheRollsLeftOver) {
    Preset("TIMESPIN", "teatime");
    // The video is marked as used, so the tap below can spin only if the unreadable stamp counts
    // as a cooldown long over.
    Preset("VIDEOSPIN", 1);
    OpenMap();
    // No percent is given, so the roll is left over for the last segment, index 7. That one is of
    // the kind that pays nothing, hence the empty purse.
    Config().spinGifts.assign(SpinPopUp::kSegments, {.count = 5});
    Config().spinGifts.back().species = SpinGift::Species::fail;
    Tap("MapManager.Spin");
    Tap(kSpin);
    AwaitPrize();
    EXPECT_EQ(Indicated(), 7u);
    EXPECT_EQ(Stored(), (Purse{0, 0, 0}));
    EXPECT_EQ(Store::GetInt("VIDEOSPIN"), 0);
}

TEST_F(SpinTest, ACooldownThatEndsUnderTheResultBoxWaitsForItToClose) {
    OpenWheel("2031-03-15T12:00:00");
    Config().timeSpin = 1;
    Tap(kSpin);
    TakePrize();
    // With 19 seconds left there is time to watch the video and finish the spin before the
    // cooldown ends, so that it ends while the result box is open.
    ASSERT_TRUE(StepUntil([] { return Wheel().text->text.starts_with("00:00:19"); }, 60 * kSecond));
    Tap(kSpin);
    WatchAd();
    AwaitPrize();
    EXPECT_TRUE(Wheel().fogFull->ActiveSelf());
    ASSERT_TRUE(StepUntil([] { return Wheel().text->text == "Spin"; }, 20 * kSecond));
    // Leaves a further second in which a reset that did not wait for the box would show.
    Step(kSecond);
    EXPECT_TRUE(Wheel().fogFull->ActiveSelf()) << "the box is still open";
    EXPECT_EQ(Store::GetInt("VIDEOSPIN"), 1);

    Close("SpinGiftPopUp");
    EXPECT_FALSE(Wheel().fogFull->ActiveSelf());
    // Closing the box is what clears the mark, and with it the next spin becomes free.
    EXPECT_EQ(Store::GetInt("VIDEOSPIN"), 0);
    const int coins = Store::GetInt("Coin");
    Tap(kSpin);
    EXPECT_TRUE(Shows("Spinning")) << "the free spin needs no video";
    TakePrize();
    EXPECT_EQ(Store::GetInt("Coin"), coins + 10);
}
