/*
 * Follows requests for interstitials, rewarded videos and banners to their end and checks how
 * often a callback runs, with what result and after how many steps. The fixture starts the game,
 * reaches an empty home and lets the first loads arrive. Tests then change the supply of ads by
 * text commands, ask through the manager, the loading overlay or the Ads helpers, and step the
 * game, as ads run and loads arrive only while it is stepped.
 */
#include "services/ads/Ads.h"

#include "core/config/GameConfig.h"
#include "engine/input/Input.h"
#include "services/ads/AdsGameManager.h"
#include "services/ads/ControlLoadingVideo.h"
#include "support/StartedGameTest.h"

using namespace testing;

class AdsTest : public StartedGameTest {
protected:
    // Three seconds of ad and three steps to spare for its opening and its report.
    static constexpr int kWholeAd = 3 * kSecond + 3;

    void SetUp() override {
        Start();
        ReachEmptyHome();
        Step(kSecond);  // The first loads are in by now.
    }
    static AdsGameManager& Manager() { return *AdsGameManager::Instance; }
    // Keeping a list tells no result, {}, from a refused one, {false}, and shows a result that
    // comes twice. The list is held by reference, so it must outlive the request.
    static Callback<bool> Into(std::vector<bool>& results) {
        return Callback<bool>::Unowned([&results](bool earned) { results.push_back(earned); });
    }
    /// Leaves the first network with nothing loaded.
    void DrainFirstNetworkOfInterstitials() {
        // The order matters: the loaded ad is used up, the supply is emptied while that ad is
        // still open so that nothing replaces it, and only then do ads become available again.
        Manager().ShowInterstitial(nullptr);
        Do("ads empty; tap Ad.Close; step 5; ads ready");
    }
};

// The networks differ when a video is closed early: NetworkVideo calls nothing back, while
// AdMobVideo reports false. Both must behave the same at time scale 0, so an ad can't depend on
// the game's scaled time.
TEST_F(AdsTest, EachNetworkReportsAWatchedOrClosedVideoAlsoInAPause) {
    const struct {
        PriorityVideo network;
        const char* button;
        bool watch;
        std::vector<bool> expected;
    } cases[]{
        {PriorityVideo::NetworkVideo, "Skip", true, {true}},
        {PriorityVideo::NetworkVideo, "Skip", false, {}},
        {PriorityVideo::AdMobVideo, "Close", true, {true}},
        {PriorityVideo::AdMobVideo, "Close", false, {false}},
    };
    for (const float timeScale : {1.f, 0.f}) {
        Time::SetScale(timeScale);
        for (const auto& [network, button, watch, expected] : cases) {
            SCOPED_TRACE(Message() << button << ", watch " << watch << ", time scale " << timeScale);
            std::vector<bool> results;
            Manager().priorityVideo = network;
            Manager().ShowVideo(Into(results));
            // Ten steps short of the end the video must still be open and silent. The second
            // stepped below covers the rest of it.
            Step(3 * kSecond - 10);
            EXPECT_THAT(results, IsEmpty());
            EXPECT_THAT(Texts(), Contains(button));
            if (!watch) Tap("Ad.Close");
            Step(kSecond);
            EXPECT_EQ(results, expected);
            EXPECT_FALSE(CanTap("Ad.Close"));
        }
    }
}

TEST_F(AdsTest, AVideoThatIsNotReadyOrCannotBeShownGivesNoResult) {
    for (const PriorityVideo network : {PriorityVideo::NetworkVideo, PriorityVideo::AdMobVideo}) {
        SCOPED_TRACE(network == PriorityVideo::NetworkVideo ? "second network first" : "first network first");
        // Collects from both requests of a round, the one without a loaded video and the one that
        // finds the screen taken, so the check at the end covers the two.
        std::vector<bool> results;
        Manager().priorityVideo = network;
        Do("ads empty");
        Manager().ShowVideo(Into(results));
        Step(kWholeAd);
        EXPECT_FALSE(CanTap("Ad.Close"));

        Do("ads ready");
        int calls = 0;
        Manager().ShowInterstitial(Counting(calls));
        Step();
        Manager().ShowVideo(Into(results));  // The interstitial has the screen.
        // Long enough for the interstitial to end and for a video that had wrongly been queued
        // behind it to play as well.
        Step(2 * kWholeAd);
        EXPECT_THAT(results, IsEmpty());
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(AdsTest, ASecondRequestTakesOverTheOneResult) {
    for (const PriorityVideo network : {PriorityVideo::NetworkVideo, PriorityVideo::AdMobVideo}) {
        std::vector<bool> first, second;
        Manager().priorityVideo = network;
        Manager().ShowVideo(Into(first));
        Manager().ShowVideo(Into(second));
        // Leaves time for two videos in a row, so a second result would be seen if the replaced
        // request were still played.
        Step(3 * kWholeAd);
        EXPECT_THAT(first, IsEmpty());
        EXPECT_THAT(second, ElementsAre(true));
    }
}

TEST_F(AdsTest, AnInterstitialGoesOnExactlyOnceHoweverItEnds) {
    // The button tells which network is on screen: "Close" for the first, "Skip" for the second.
    // The callback must wait while the ad is open, and the extra second after the commands would
    // reveal a second call.
    const auto expectOnceAfter = [this](const char* button, const char* commands) {
        SCOPED_TRACE(commands);
        int calls = 0;
        Manager().ShowInterstitial(Counting(calls));
        Step();
        EXPECT_EQ(calls, 0);
        EXPECT_THAT(Texts(), Contains(button));
        Do(commands);
        Step(kSecond);
        EXPECT_EQ(calls, 1);
    };
    expectOnceAfter("Close", "step 180");
    expectOnceAfter("Close", "tap Ad.Close");
    DrainFirstNetworkOfInterstitials();
    expectOnceAfter("Skip", "step 180");
    expectOnceAfter("Skip", "tap Ad.Close");

    int calls = 0;
    Manager().ShowVideo(nullptr);  // With the screen taken, the interstitial fails to show.
    Manager().ShowInterstitial(Counting(calls));
    Step(2 * kWholeAd);
    EXPECT_EQ(calls, 1);

    Do("ads empty");
    // With nothing loaded the callback runs inside the call itself, so the count goes from 1 to 2
    // without a step.
    Manager().ShowInterstitial(Counting(calls));
    EXPECT_EQ(calls, 2);
}

TEST_F(AdsTest, NothingIsReadyBeforeTheManagerStartsAndTheFirstLoadsComeAfterThreeSeconds) {
    // Begins the game afresh, since the fixture has already brought the manager past its first
    // loads.
    Launch();
    int calls = 0;
    Manager().ShowInterstitial(Counting(calls));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Manager().IsVideoReady());

    ForgetLines();
    // One step short of three seconds nothing has loaded. Both loads must then arrive within the
    // next five steps, once each.
    Step(3 * kSecond - 1);
    EXPECT_EQ(LinesWith("event received"), 0);
    Step(5);
    EXPECT_EQ(LinesWith("HandleAdLoadedInterstitial"), 1);
    EXPECT_EQ(LinesWith("HandleRewardBasedVideoLoaded"), 1);
}

TEST_F(AdsTest, LoadsAreSentOneAtATimeAndAFailureAllowsTheNext) {
    Do("ads empty");
    for (int round = 1; round <= 2; ++round) {
        // The second request of each kind comes while the first is still under way and must be
        // dropped: each round adds one failure, not two. That the next round adds another shows
        // that a failure clears the way.
        for (int i = 0; i < 2; ++i) {
            Manager().LoadInterstitial();
            Manager().LoadVideo();
        }
        Step(2);
        EXPECT_EQ(LinesWith("Load Interstitial AdMob failed"), round);
        EXPECT_EQ(LinesWith("Load Video AdMob failed"), round);
    }
    Step(10 * kSecond);
    EXPECT_EQ(LinesWith("HandleStartAfterDelay Video load failed"), 4);
}

TEST_F(AdsTest, TheOverlaySaysWhyNoVideoComesAndClosesAlsoInAPause) {
    Time::SetScale(0);
    int shown = 0, failed = 0;
    Do("ads empty");
    Manager().CheckReloadVideo(Counting(shown), Counting(failed));
    Step(3 * kSecond - 1);
    EXPECT_THAT(Texts(), ElementsAre("One moment", "Loading the video..."));
    // The wait ends after three seconds, and these two steps cross that mark. Ads that become
    // ready afterwards no longer change the message.
    Do("step 2; ads ready");  // Too late.
    EXPECT_THAT(Texts(), ElementsAre("No video", _));
    Step(2 * kSecond);
    EXPECT_EQ(failed, 1);

    Do("ads offline");
    Manager().CheckReloadVideo(Counting(shown), Counting(failed));
    // Offline the overlay doesn't wait its three seconds: the message is there after one step.
    Step();
    EXPECT_THAT(Texts(), ElementsAre("No connection", _));
    Step(2 * kSecond);
    EXPECT_THAT(Texts(), IsEmpty());
    ControlLoadingVideo::Instance->Hide(Counting(failed));
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(shown, 0);
}

TEST_F(AdsTest, WatchVideoWaitsForALateVideoAndRewardsOnlyAWholeOne) {
    int rewards = 0;
    Do("ads empty");
    Ads::WatchVideo(Counting(rewards));
    // After 170 steps the video has long been available, yet the overlay still holds it back. The
    // 15 steps that follow pass the three seconds.
    Do("step 10; ads ready; step 160");
    EXPECT_FALSE(CanTap("Ad.Close"));
    Do("step 15; back; step 1");
    // The game must not see the key while the ad has the screen, and the reward below shows that
    // the key didn't cut the video short.
    EXPECT_FALSE(Input::KeyPressed(Key::Back));
    Step(kWholeAd);
    EXPECT_EQ(rewards, 1);

    Manager().priorityVideo = PriorityVideo::AdMobVideo;
    // Loaded beforehand, so that WatchVideo opens it without the overlay's wait and it can be
    // closed straight away.
    Manager().LoadVideo();
    Ads::WatchVideo(Counting(rewards));
    Tap("Ad.Close");
    Step(kWholeAd);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, AnInterstitialChanceUsesItsOwnPercentage) {
    int calls = 0;
    GameConfig::Instance->percentAds.playAdsPercent = 100;
    // The member pointer picks the percentage. Only playAdsPercent was raised, so this chance
    // fails and the callback runs at once, while the next call shows an ad and calls back when it
    // is over.
    Ads::InterstitialByChance(&PercentAds::homeAdsPercent, Counting(calls));
    EXPECT_EQ(calls, 1);
    Ads::InterstitialByChance(&PercentAds::playAdsPercent, Counting(calls));
    EXPECT_EQ(calls, 1);
    Step(kWholeAd);
    EXPECT_EQ(calls, 2);
}

TEST_F(AdsTest, TheBannerShowsHidesAndIsReloadedAtGrowingIntervals) {
    // Reports a failure by hand to start the wait for a reload. The banner comes after ten
    // seconds, and by then the next interval is already 20.
    Manager().AdMobOnAdFailedToLoadBanner();
    Step(10 * kSecond - 1);
    EXPECT_THAT(Texts(), IsEmpty());
    Step(3);
    EXPECT_THAT(Texts(), ElementsAre("Advertisement"));
    EXPECT_EQ(LinesWith("_timeDelayReloadBanner = 20"), 1);
    Manager().HideBanner();
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(AdsTest, ALaterManagerOrOverlayMakesWayAndOnlyTheFirstGoingEmptiesItsPlace) {
    ExpectLaterCopiesMakeWay<AdsGameManager, ControlLoadingVideo>();

    // The first manager and overlay must still work after the copies have gone, so a whole video
    // is watched through them.
    int rewards = 0;
    Do("ads empty");
    Ads::WatchVideo(Counting(rewards));
    Step();
    EXPECT_THAT(Texts(), Contains("Loading the video..."));
    Do("ads ready");
    Step(3 * kSecond + kWholeAd);
    EXPECT_EQ(rewards, 1);

    // With the manager gone, an interstitial chance must still go on even at 100 percent, or the
    // game would wait for good, while watching a video earns nothing.
    AdsGameManager::Instance->Object().Destroy();
    Step();
    EXPECT_FALSE(AdsGameManager::Instance);
    int calls = 0;
    GameConfig::Instance->percentAds.homeAdsPercent = 100;
    Ads::InterstitialByChance(&PercentAds::homeAdsPercent, Counting(calls));
    Ads::WatchVideo(Counting(rewards));
    Step(kWholeAd);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, QuittingInTheMiddleOfAVideoGivesNoResult) {
    std::vector<bool> results;
    // This network reports false when a video is closed, so quitting would leave a result here if
    // it were treated as closing.
    Manager().priorityVideo = PriorityVideo::AdMobVideo;
    Manager().ShowVideo(Into(results));
    Quit();
    EXPECT_THAT(results, IsEmpty());
}
