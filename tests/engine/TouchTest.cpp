/*
 * Feeds fingers, mouse and keys to a canvas with a left and a right button and checks which
 * callbacks fire in which tick. The buttons log their name with "down", "up" or "click"; Touch and
 * Strike return what one tick brings, Tap what two bring. Some tests add images, veils, a popup, a
 * scroll view or a slider to see what a touch gets through to.
 */
#include "Probe.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"

namespace {

// In canvas units. The buttons are 200 wide and high, so the left one spans x from -500 to -300,
// and kNowhere misses both.
constexpr Vec2 kLeft{-400, 0}, kRight{400, 0}, kNowhere{0, 400};

class TouchTest : public ProbeTest {
protected:
    Button& AddButton(GameObject& parent, const std::string& name, Vec2 at) {
        Button& button = Ui::AddButton(parent, {}, {.at = at, .size = {200, 200}});
        button.name = name;
        button.onDown = Noting(name + " down");
        button.onUp = Noting(name + " up");
        button.onClick = Noting(name + " click");
        return button;
    }

    /// `at` is in canvas units from the centre.
    static void Feed(int finger, TouchPhase phase, Vec2 at) {
        // A hundred canvas units make one world unit: kLeft is 4 units left of the view's centre,
        // wherever the camera stands.
        Input::FeedTouch(finger, phase, Camera::WorldToScreen(Camera::View().Centre() + at / 100));
    }
    Lines Touch(int finger, TouchPhase phase, Vec2 at) {
        Feed(finger, phase, at);
        return HeardIn(1);
    }
    Lines Tap(Vec2 at) {
        Feed(0, TouchPhase::Down, at);
        Feed(0, TouchPhase::Up, at);
        // The button stays down for a tick even if both phases are fed at once, so "up" and
        // "click" need a second one.
        return HeardIn(2);
    }
    Lines Strike(Key key, bool down) {
        Input::FeedKey(key, down);
        return HeardIn(1);
    }
    static Lines Reachable() {
        Lines names;
        for (const Button::Reach& reach : Button::Reachable()) names.push_back(reach.button->name);
        return names;
    }

    const Camera& camera = Root().AddChild("camera", {150, 7}).Add<Camera>();
    GameObject& canvas = Ui::AddCanvas(Root(), "canvas", 0);
    // Members are initialised in the order of declaration, so the canvas has to stand before the
    // buttons.
    Button &left = AddButton(canvas, "left", kLeft), &right = AddButton(canvas, "right", kRight);
};

TEST_F(TouchTest, EachFingerIsTrackedAloneAndTheMouseIsOneMore) {
    EXPECT_EQ(Touch(7, TouchPhase::Down, kLeft), Lines{"left down"});
    EXPECT_EQ(Touch(Input::kMouseFinger, TouchPhase::Down, kRight), Lines{"right down"});
    EXPECT_EQ(Touch(7, TouchPhase::Up, kLeft), (Lines{"left up", "left click"}));
    EXPECT_EQ(Touch(Input::kMouseFinger, TouchPhase::Up, kNowhere), Lines{"right up"});
}

TEST_F(TouchTest, WithoutMultiTouchASecondFingerIsIgnoredToItsEnd) {
    Input::SetMultiTouch(false);
    Touch(1, TouchPhase::Down, kLeft);
    EXPECT_EQ(Touch(2, TouchPhase::Down, kRight), Lines{});
    Touch(1, TouchPhase::Up, kLeft);
    // The second finger stays ignored although the first has gone by now.
    EXPECT_EQ(Touch(2, TouchPhase::Up, kRight), Lines{});
}

TEST_F(TouchTest, TheQuickestTapIsDownForATickAlsoInAPause) {
    Time::SetScale(0);
    Feed(0, TouchPhase::Down, kLeft);
    EXPECT_EQ(Touch(0, TouchPhase::Up, kLeft), Lines{"left down"});
    EXPECT_EQ(HeardIn(1), (Lines{"left up", "left click"}));
}

TEST_F(TouchTest, ASlidingFingerEntersOthersAndReleasesWhatItPressed) {
    left.onEnter = Noting("left enter");
    right.onEnter = Noting("right enter");
    EXPECT_EQ(Touch(0, TouchPhase::Down, kLeft), Lines{"left down"}) << "a press is no enter";
    EXPECT_EQ(Touch(0, TouchPhase::Move, kRight), Lines{"right enter"});
    EXPECT_EQ(Touch(0, TouchPhase::Move, kRight + Vec2{9, 9}), Lines{});
    // The button pressed first gets the "up", but no click, as the finger has left it; the one
    // under the finger gets neither.
    EXPECT_EQ(Touch(0, TouchPhase::Up, kRight), Lines{"left up"});
}

TEST_F(TouchTest, AButtonMayGoWhileItIsHeld) {
    Touch(0, TouchPhase::Down, kLeft);
    left.Object().Destroy();
    Step();
    EXPECT_EQ(Touch(0, TouchPhase::Up, kLeft), Lines{});
}

TEST_F(TouchTest, TheTopmostGraphicThatTakesTouchesBlocksWhatLiesUnderIt) {
    // Shares the left button's place but does not take touches, so it does not block.
    Ui::AddImage(canvas, Picture::White(), {.at = kLeft});
    AddButton(Ui::AddCanvas(Root(), "under", -1), "under", kLeft);
    EXPECT_EQ(Tap(kLeft), (Lines{"left down", "left up", "left click"}));
    EXPECT_EQ(Reachable(), (Lines{"left", "right"}));

    GameObject& popup = Ui::AddCanvas(Root(), "popup", 1);
    Ui::AddVeil(popup, kBlack.WithAlpha(0));
    Button& close = AddButton(popup, "close", kRight);
    // Covers the button, but as its child: the touch goes to the button all the same.
    Ui::AddImage(close.Object(), Picture::White()).takesTouches = true;
    EXPECT_EQ(Tap(kLeft), Lines{});
    EXPECT_EQ(Tap(kRight), (Lines{"close down", "close up", "close click"}));
    EXPECT_EQ(Reachable(), Lines{"close"});

    popup.SetActive(false);
    left.interactable = false;
    EXPECT_THAT(Tap(kLeft), testing::Not(testing::Contains("left click")));
    // "under" is still missing: the left button covers it even when it cannot be used itself.
    EXPECT_EQ(Reachable(), Lines{"right"});
}

TEST_F(TouchTest, DirectionKeysAreOneFingerOnTheButtonOfTheLastKeyPressed) {
    left.onClick = right.onClick = {};
    Input::BindKey(Key::Left, left);
    Input::BindKey(Key::Right, right);
    EXPECT_EQ(Strike(Key::Right, true), Lines{"right down"});
    EXPECT_EQ(Strike(Key::Right, true), Lines{});
    EXPECT_EQ(Strike(Key::Left, true), (Lines{"right up", "left down"}));
    // The right key is still held, so its button is pressed again.
    EXPECT_EQ(Strike(Key::Left, false), (Lines{"left up", "right down"}));
    EXPECT_EQ(Strike(Key::Right, false), Lines{"right up"});
}

TEST_F(TouchTest, KeysAreBlockedLikeFingersAndOnlyADirectionTakesUpAgain) {
    Input::BindKey(Key::Left, left);
    Input::BindKey(Key::Jump, right);
    const Image& veil = Ui::AddVeil(canvas, kBlack);
    EXPECT_EQ(Strike(Key::Left, true), Lines{});
    EXPECT_EQ(Strike(Key::Jump, true), Lines{});
    veil.SetActive(false);
    // Both keys are still held when the veil goes, but the jump key does not press its button
    // late.
    EXPECT_EQ(HeardIn(2), Lines{"left down"});
}

TEST_F(TouchTest, AScrollViewClipsTouchesAndItsDragCancelsATap) {
    Image& window = Ui::AddImage(canvas, {}, {.size = {300, 400}});
    window.takesTouches = true;
    ScrollView& view = window.Object().Add<ScrollView>();
    GameObject& content = Ui::AddGroup(window.Object(), "content", {.size = {300, 1400}});
    view.content = content.Get<RectTransform>();
    AddButton(content, "shown", {});
    // The window shows y from -200 to 200; this button spans -500 to -300 and is clipped.
    AddButton(content, "hidden", {0, -400});
    EXPECT_EQ(Tap({0, -400}), Lines{});

    Touch(0, TouchPhase::Down, {});
    // Five units are too few for a drag, so the button stays pressed.
    EXPECT_EQ(Touch(0, TouchPhase::Move, {0, 5}), Lines{});
    EXPECT_EQ(Touch(0, TouchPhase::Move, {50, 150}), Lines{"shown up"});
    EXPECT_THAT(content.LocalPosition(), IsAt(0, 150, 0.1f));
    EXPECT_EQ(Touch(0, TouchPhase::Up, {50, 150}), Lines{});
    Step(120);
    // The content is 1400 high in a window of 400, which leaves 1000 to scroll, 500 either way
    // from the centre. There the hidden button stands at -400 + 500 = 100.
    EXPECT_THAT(content.LocalPosition(), IsAt(0, 500)) << "it glides on to its end";
    EXPECT_EQ(view.NormalizedPosition().y, 0);
    EXPECT_THAT(Tap({0, 100}), testing::Contains("hidden click"));
}

TEST_F(TouchTest, ASliderFollowsItsFingerBeyondItsEnds) {
    Image& track = Ui::AddImage(canvas, {}, {.size = {400, 50}});
    track.takesTouches = true;
    Slider& slider = track.Object().Add<Slider>();
    slider.onValueChanged = Noting("changed");
    EXPECT_EQ(Touch(0, TouchPhase::Down, {-100, 0}), Lines{"changed"});
    // The track spans x from -200 to 200, so -100 is a quarter of the way.
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-3);
    EXPECT_EQ(Touch(0, TouchPhase::Move, {700, 300}), Lines{"changed"});
    EXPECT_EQ(slider.Value(), 1);
    // Still past the end, so the value stays 1 and no change is reported.
    EXPECT_EQ(Touch(0, TouchPhase::Move, {800, 300}), Lines{});
}

}  // namespace
