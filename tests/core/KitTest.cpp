/*
 * Checks small tools shared by the game: rounding, natural ordering, events, button and message
 * effects, the on-screen log and the frame counter. The first three are plain functions or tables
 * and need no engine. The others run in KitTest, which starts the game, waits for an empty home
 * scene and puts its own canvas there, then lets steps pass to watch the effects unfold.
 */
#include "core/effects/EffectSkeletonUI.h"
#include "core/effects/EffectText.h"
#include "core/effects/EffectUI.h"
#include "core/effects/EffectUIText.h"
#include "core/flow/DontDestroyOnLoadObject.h"
#include "core/flow/HudCanvas.h"
#include "core/kit/AlphanumComparatorFast.h"
#include "core/kit/FrameRate.h"
#include "core/kit/MathUtil.h"
#include "core/kit/MyTween.h"
#include "core/kit/SocialServices.h"
#include "core/kit/TestEvent.h"
#include "engine/ui/Ui.h"
#include "support/StartedGameTest.h"

using namespace testing;

TEST(MathUtil, RoundsHalvesToEven) {
    // 2.5 and 3.5 go to the even neighbours 2 and 4, and 1.25, which a float holds exactly, goes
    // to 1.2. -1.26 is no half and rounds as usual.
    const std::tuple<float, int, float> cases[]{
        {2.5f, 0, 2}, {3.5f, 0, 4}, {-2.5f, 0, -2}, {1.25f, 1, 1.2f}, {-1.26f, 1, -1.3f}};
    for (const auto& [value, digits, rounded] : cases)
        EXPECT_FLOAT_EQ(MathUtil::Round(value, digits), rounded);
}

TEST(AlphanumComparatorFast, OrdersDigitsAsNumbersAndWordsAsADictionary) {
    // The list is in the expected order, so comparing two names must agree with comparing their
    // positions, in both directions and for equal names. It covers equal numbers with a leading
    // zero (a1 before a01), a number too large for a signed 64-bit integer, and a capital sorted
    // among small letters.
    const std::vector<std::string_view> names{
        "", "2", "10", "a", "a1", "a01", "a9", "a10", "a10b", "a99999999999999999999", "B", "c"};
    for (size_t i = 0; i < names.size(); ++i) {
        for (size_t j = 0; j < names.size(); ++j) {
            EXPECT_EQ(AlphanumComparatorFast::Compare(names[i], names[j]) <=> 0, i <=> j)
                << names[i] << " " << names[j];
        }
    }
}

TEST(EventDispacher, CallsInOrderRemovesTheLastOccurrenceAndLetsHandlersLeave) {
    using Events = EventDispacher<int>;
    std::string calls;
    const auto handler = [](auto function) {
        return std::make_shared<Callback<int>>(Callback<int>::Unowned(function));
    };
    const Events::Handler a = handler([&](int n) { calls += "a" + std::to_string(n); });
    // The lambda refers to b itself, which is set by the time an event calls it.
    const Events::Handler b = handler([&](int) {
        calls += "b";
        Events::RemoveListener("e", b);
    });
    for (const auto& added : {a, b, a, Events::Handler()}) Events::AddListener("e", added);
    // Of a, b, a this takes the last a and leaves a, b. The first event then gives a1 and b, with
    // b leaving during the call; the second gives a2, and the third finds nobody.
    Events::RemoveListener("e", a);
    Events::Dispach("e", 1);
    // The dispatcher without arguments is a different type with its own listeners, so no handler
    // hears this.
    EventDispacher<>::Dispach("e");
    Events::Dispach("e", 2);
    Events::RemoveListener("e", a);
    Events::Dispach("e", 3);
    EXPECT_EQ(calls, "a1ba2");
}

// The canvas is declared with ::Ref because testing, opened above, has a Ref of its own.
class KitTest : public StartedGameTest {
protected:
    void SetUp() override {
        Start();
        ReachEmptyHome();
        canvas = Ui::AddCanvas(Engine::Current().scenes.Root(), "Screen", 0);
        // The log is cleared last, so the start of the game adds nothing to what a test counts.
        ClearLog();
    }

    ::Ref<GameObject> canvas;
};

TEST_F(KitTest, OneBounceRunsAtATimeAndADestroyedButtonReleasesTheGuard) {
    GameObject &first = canvas->AddChild("First"), &second = canvas->AddChild("Second");
    int calls = 0, dropped = 0;
    MyTween::AninButtonClickScaleUpToDown(first, Counting(calls));
    Step(6);
    EXPECT_NEAR(first.LocalScale().y, 1.2f, 0.01f);
    Step(2);
    // The first bounce is still running after eight steps, so this one is refused: its callback
    // stays uncalled while the first finishes.
    MyTween::AninButtonClickScaleUpToDown(second, Counting(dropped));
    Step(6);
    EXPECT_EQ(first.LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(calls, 1);

    MyTween::AninButtonClickScaleUpToDown(second, Counting(dropped));
    // Destroyed in mid-bounce, the button must free the guard without calling back, or the bounce
    // below could not start.
    second.Destroy();
    Step();
    MyTween::AninButtonClickScaleUpToDown(first, Counting(calls));
    Step(kSecond);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(dropped, 0);
}

TEST_F(KitTest, APressedButtonClicksOnceAndDipsAlsoInAPause) {
    GameObject& button = Ui::AddButton(*canvas, Picture::White(), {{}, {300, 300}}).Object();
    button.Add<EffectUI>();
    const Color& color = button.Get<Image>()->color;
    // With time at a standstill the dip has to run on unscaled time.
    Time::SetScale(0);
    // Two fingers on one button must give a single click.
    Do("touch 1 down 640 360; touch 2 down 640 360; step 10");
    EXPECT_THAT(Sounds(), ElementsAre("ButtonClick"));
    EXPECT_FLOAT_EQ(button.LocalScale().x, 0.9f);
    EXPECT_FLOAT_EQ(color.g, 0.7f);
    Do("touch 1 up 640 360; touch 2 up 640 360; step 10");
    EXPECT_EQ(color, kWhite);

    Do("touch 1 down 640 360; step 10");
    // Switching the button off while it is held restores size and colour at once; no step passes
    // before the check.
    button.SetActive(false);
    button.SetActive(true);
    EXPECT_EQ(button.LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(color, kWhite);
}

TEST_F(KitTest, AFloatingMessageStartsAgainInFullColour) {
    Text& text = Ui::AddText(*canvas, "Not enough", {}, {{}, {400, 80}});
    auto& effect = text.Object().Add<EffectText>();
    effect.text = text;
    effect.rectTransform = text.Frame();
    effect.Active({0, 0});
    Step(kSecond);
    EXPECT_LT(text.color.a, 0.5f);
    // Restarting in mid-fade must undo the lowered alpha. The colour then stays full for almost
    // half a second, and the text ends 50 above its new start, at 150, and switched off.
    effect.Active({10, 100});
    Step(kSecond / 2 - 1);
    EXPECT_EQ(text.color, kWhite);
    Step(kSecond / 2);
    EXPECT_TRUE(text.Object().ActiveSelf());
    Step(kSecond);
    EXPECT_FALSE(text.Object().ActiveSelf());
    EXPECT_EQ(text.Frame().AnchoredPosition(), (Vec2{10, 150}));
}

TEST_F(KitTest, TheLogCanBeEchoedOnScreenOrSwitchedOff) {
    Text& text = Ui::AddText(*canvas, "", {}, {});
    canvas->AddChild("Probe").Add<TestEvent>();
    Step();
    // The first round runs with the log off and must leave no trace, so the one line counted below
    // comes from the second.
    for (const bool debug : {false, true}) {
        DEBUG::Init(&text, debug);
        EventDispacher<>::Dispach("Test");
    }
    EXPECT_EQ(text.text, "\n\nLogError\nProbe:\tOK");
    EXPECT_EQ(LinesWith("Probe:\tOK"), 1);
}

TEST_F(KitTest, TheFrameRateCounterSettlesOnTheTickRate) {
    Text& text = Ui::AddText(*canvas, "", {}, {});
    text.Object().Add<CounterFPS>();
    Step(2 * kSecond);
    EXPECT_THAT(text.text, AnyOf("60", "61"));
}
