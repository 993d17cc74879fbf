/*
 * Follows the tutorial from its story pages through play and reward to the map, and checks the
 * hint signs inside the level. The stories are observed through the page that is active, turned by
 * taps or by time, while the game is stepped on. Other tests look at the drawn batches to see
 * which atlases are in use, and measure the hint texts with the game's own font.
 */
#include "engine/render/FrameBuilder.h"
#include "engine/ui/Text.h"
#include "popups/story/StoryTutorial.h"
#include "popups/story/Tutorial.h"
#include "support/WindowTest.h"

class TutorialTest : public WindowTest {
protected:
    /// Counted from 1; 0 while none is showing.
    static int Page() {
        // A story must be active when this is called, as at(0) throws on an empty list.
        const auto& pages = FindActive<StoryTutorial>().at(0)->pages;
        const auto shown = std::ranges::find_if(pages, [](const auto& page) { return page->ActiveSelf(); });
        return shown == pages.end() ? 0 : int(shown - pages.begin()) + 1;
    }

    const std::string kLevel = Wave(Flat(".S.*.*.*............"));
};

TEST_F(TutorialTest, PlaysFromItsIntroThroughItsRewardToTheMap) {
    tutorialPhase = 0;
    Boot(kLevel);
    LoadSceneManager::ChangeScene(DataString::GAME_SCENE, false);
    Await("StoryTutorial.Skip");
    ASSERT_TRUE(StepUntil([] { return Page() == 1; }));
    // Each page gets two taps, one at once, which is ignored, and one after half a second, which
    // turns it. Eight taps therefore send only four events, and the last one leaves the intro.
    for (int page = 1; page <= 4; ++page) {
        Tap("StoryTutorial.Skip");
        EXPECT_EQ(Page(), page) << "a tap just after a turn is ignored";
        Step(kSecond / 2);
        Tap("StoryTutorial.Skip");
    }
    EXPECT_EQ(TimesSent("TAP_TO_STORY"), 4);
    AwaitPlay();

    RunTo(9);
    Tap("PopupTutorial.TapToContinue");
    EXPECT_EQ(Stored(), (Purse{2000, 15, 3}));
    EXPECT_EQ(Store::GetInt("FirstPlay"), 1);
    Do("back");  // It must not pause the level under the story.
    // The closing story gets no taps and has to turn its pages by itself.
    for (int page = 1; page <= 3; ++page) ASSERT_TRUE(StepUntil([&] { return Page() == page; }));
    AwaitScene("MapScene");
    EXPECT_EQ(TimesSent("DONE_TUTORIAL"), 1);
}

TEST_F(TutorialTest, OnItsOwnItReachesPlayWithoutATap) {
    LaunchLevel(kLevel, {"--level", "tutorial:1"});
    EXPECT_TRUE(StepUntil(GameController::Playing, 25 * kSecond));
}

TEST_F(TutorialTest, AStoryNeedsOnlyItsPresentPictureInMemoryAndNotTheLevelUnderIt) {
    LaunchLevel(kLevel, {"--level", "tutorial:1"});
    FrameBuilder frames;
    // Gives the size of the first drawn page from that atlas folder, or 0 when the frame uses
    // none.
    const auto pixelsDrawnFrom = [&](std::string_view atlas) {
        for (const DrawBatch& batch : frames.Build({1280, 720}).Batches()) {
            if (batch.page->file.parent_path().filename() == atlas)
                return batch.page->width * batch.page->height;
        }
        return 0;
    };
    Step(2 * kSecond);
    EXPECT_EQ(pixelsDrawnFrom("forest"), 0);
    // One picture of 1600 by 760 is 1,216,000 pixels; the margin leaves room for a narrow border
    // but not for a second picture on the page.
    EXPECT_NEAR(pixelsDrawnFrom("storyIntro"), 1600 * 760, 10'000);
    ASSERT_TRUE(StepUntil(GameController::Playing, 25 * kSecond));
    EXPECT_GT(pixelsDrawnFrom("forest"), 0);
}

TEST_F(TutorialTest, AHintIsLateOnlyOnceAndNeverUnfoldsBehindTheHero) {
    Play(
        Wave(Flat(".S..........h..........."), R"(h = { kind = "Tutorial", text = "Hop!", timeDelay = 1 })"));
    const auto heightAfter = [&](float x, int ticks) {
        Do(fmt::format("place {} 1; step {}", x, ticks));
        return Find<Tutorial>().logo->LocalScale().y;
    };
    // Half a second is within the sign's delay of one, so it is still folded. Two seconds at 22,
    // beyond the sign, must not open it either. Back at the sign a quarter second is enough, so
    // the delay is not served twice, and at 2 it folds again.
    EXPECT_EQ(heightAfter(12.5f, kSecond / 2), 0);
    EXPECT_EQ(heightAfter(22, 2 * kSecond), 0);
    EXPECT_EQ(heightAfter(12.5f, kSecond / 4), 1);
    EXPECT_EQ(heightAfter(2, kSecond / 4), 0);
}

TEST_F(TutorialTest, NoHintOfTheTutorialLeavesAWordAloneOnItsLastLine) {
    Launch({"--level", "tutorial:1"});
    AwaitScene(DataString::GAME_SCENE);
    const std::vector<Tutorial*> signs = FindAll<Tutorial>();
    ASSERT_FALSE(signs.empty());
    for (const Tutorial* sign : signs) {
        const Text& words = *sign->logo->Find("Words")->Find("Text")->Get<Text>();
        const auto height = [&](std::string_view text) {
            return Font::Measure(text, words.style, words.PixelBounds().Size().x).y;
        };
        const std::string_view text = words.text;
        // If dropping the last word makes the text less tall, that word had a line to itself. A
        // text without a space is compared with itself, as rfind then gives npos.
        EXPECT_EQ(height(text), height(text.substr(0, text.rfind(' ')))) << text;
    }
}
