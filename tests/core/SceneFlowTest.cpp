/*
 * Drives scene changes on a started game and watches them from outside, through the scene name,
 * the visible texts and buttons, and the load count. A small room whose button reloads the same
 * room gives the tests something to click. Each change goes through the shared load manager, while
 * the shared cover hides the screen and swallows input until it has lifted.
 */
#include "core/config/GameConfig.h"
#include "core/flow/LoadSceneManager.h"
#include "core/flow/LoadingSceneCanvas.h"
#include "engine/ui/Ui.h"
#include "support/StartedGameTest.h"

using namespace testing;

namespace {

/// A screen whose one button leads to another screen like it.
struct Door : Component {
    // The button is bound to the component on the root, so a click calls Open, which asks for this
    // same scene again.
    static void Build(GameObject& root) {
        Ui::AddButton(Ui::AddCanvas(root, "Screen", 0), Picture::White(), {{}, {300, 300}})
            .Bind<&Door::Open>(root.Add<Door>());
    }
    void Open() { LoadSceneManager::ChangeScene("Room", true); }
};

}  // namespace

class SceneFlowTest : public StartedGameTest {
protected:
    void SetUp() override {
        Start();
        ReachEmptyHome();
        scenes = &Engine::Current().scenes;
        scenes->Register("Room", Door::Build);
    }

    Scenes* scenes = nullptr;
};

TEST_F(SceneFlowTest, TheSplashStandsForASecondAndThenLoadsTheHomeScreenBehindItself) {
    Launch();
    Step(kSecond - 2);
    EXPECT_EQ(Scene(), "StartScene");
    EXPECT_EQ(LoadingSplash::Instance->bgBlack->color.a, 0);
    Step(6);
    EXPECT_EQ(Scene(), "HomeScene");
    EXPECT_THAT(Buttons(), IsEmpty());
}

TEST_F(SceneFlowTest, TheCoverShowsATipAndTakesEveryTouchAndKeyUntilItHasLifted) {
    scenes->Load("Room");
    Step();
    // Taken before the touches, so that the two clicks can be shown to cause one load between
    // them.
    const int loads = scenes->LoadCount();
    // Two fingers that are down already both get their click.
    Do("touch 1 down 640 360; touch 2 down 650 360; step 1; touch 1 up 640 360; touch 2 up 650 360; step 1");
    bool sawTip = false;
    int ticks = 0;
    for (; LoadingSceneCanvas::Instance->Covering() && ticks < 5 * kSecond; ++ticks) {
        ASSERT_THAT(Buttons(), IsEmpty());
        Do("back; step 1");
        ASSERT_FALSE(Input::KeyPressed(Key::Back));
        sawTip |= Value(Texts(), Contains(AnyOfArray(GameConfig::Instance->listTips)));
    }
    EXPECT_TRUE(sawTip);
    // The cover stands for four stretches of 0.3 seconds, 1.2 seconds in all, give or take four
    // ticks.
    EXPECT_NEAR(ticks, 4 * 0.3 * kSecond, 4);
    EXPECT_EQ(scenes->LoadCount(), loads + 1);
    EXPECT_THAT(Texts(), IsEmpty());
    EXPECT_THAT(Buttons(), SizeIs(1));
}

TEST_F(SceneFlowTest, TheHooksRunOnceAroundTheLoadAndTheCoverWaitsForTheNewScene) {
    std::vector<std::string> seen;
    const auto noteScene = Callback<>::Unowned([&] { seen.push_back(Scene()); });
    LoadSceneManager::Instance->onStartLoadScene = LoadSceneManager::Instance->onLoadSceneCompleted =
        noteScene;
    for (int load = 0; load < 2; ++load) {
        LoadSceneManager::ChangeScene("Room", false);
        Step(3 * kSecond);
    }
    // Both hooks share one callback. It notes the old scene at the start and the new one at
    // completion; the second load adds nothing, so a hook is used up by its first run.
    EXPECT_THAT(seen, ElementsAre("HomeScene", "Room"));
    // With false as the second argument the cover does not lift by itself, and is still up three
    // seconds later.
    EXPECT_THAT(Texts(), Contains("Loading..."));

    int black = 0, clear = 0;
    LoadingSceneCanvas::Instance->HideLoading(Counting(black), Counting(clear));
    Step(20);
    EXPECT_EQ(black, 1);
    EXPECT_EQ(clear, 0);
    LoadingSceneCanvas::Instance->ShowLoading(nullptr, nullptr);  // Before the cover has lifted.
    Step(kSecond);
    // Showing the cover again midway neither drops nor repeats the pending callback, and the cover
    // stays up.
    EXPECT_EQ(clear, 1);
    EXPECT_THAT(Buttons(), IsEmpty());
}

TEST_F(SceneFlowTest, ASecondManagerOrCoverDestroysItself) {
    ExpectLaterCopiesMakeWay<LoadSceneManager, LoadingSceneCanvas>();
    EXPECT_EQ(LinesWith("LoadingScene:\t Deleted LoadingScene"), 1);
}
