/*
 * Checks what the camera shows and what a frame is made of: view size, visibility events,
 * following, confining, drawing order and blending between ticks. The tests place a few sprites or
 * images, step, and read the camera, the log or, through Drawn, the centres of the quads in the
 * built frame. At 100 pixels to the unit, screen positions can be worked out by hand.
 */
#include "Probe.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraShaker.h"
#include "engine/camera/FollowCamera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"

namespace {

class ViewTest : public ProbeTest {
protected:
    ViewTest() { watched = {"visible", "invisible"}; }

    /// A unit square.
    Sprite& AddSprite(Vec2 at = {}, int order = 0) {
        return AddProbe("a", at).Object().Add<Sprite>(Picture::White(), order);
    }
    FollowCamera& Follow(GameObject& target) {
        FollowCamera& follower = camera.Add<FollowCamera>();
        follower.follow = target;
        return follower;
    }
    void StepAndCapture() {
        Step();
        frames.Capture();
    }
    /// The centres of the frame's quads, back to front, on a screen of 100 pixels to the unit.
    std::vector<Vec2> Drawn(float blend = 1) {
        const std::vector<Vertex>& vertices = frames.Build({1920, 1080}, blend).Vertices();
        std::vector<Vec2> centres;
        // Each quad has four vertices; 0 and 2 are opposite corners, so their mean is the centre.
        for (size_t i = 0; i < vertices.size(); i += 4)
            centres.push_back((vertices[i].position + vertices[i + 2].position) / 2);
        return centres;
    }

    GameObject& camera = Root().AddChild("camera").Add<Camera>().Object();
    FrameBuilder frames;
};

TEST(View, IsAsWideOnEveryScreenAndAsHighAsItsShapeMakesIt) {
    for (const auto& [screen, height] :
         {std::pair{Vec2{1280, 720}, 10.8f}, {{1024, 768}, 14.4f}, {{2400, 1080}, 8.64f}}) {
        const Engine engine({.screenSize = screen});
        // The width is fixed at 19.2 units and the height follows: 19.2 * 720 / 1280 = 10.8.
        EXPECT_THAT(Camera::View().Size(), IsAt(19.2f, height));
        EXPECT_THAT(Camera::ScreenToWorld({}), IsAt(-9.6f, height / 2));
        GameObject& canvas = Ui::AddCanvas(engine.scenes.Root(), "canvas", 0);
        const GameObject& corner = Ui::AddGroup(canvas, "corner", {.anchor = Anchor::kBottomRight});
        EXPECT_THAT(Camera::WorldToScreen(corner.Position()), IsAt(screen.x, screen.y));
    }
}

TEST_F(ViewTest, VisibilityGoesByBoundsAndTheCamera) {
    // Its left edge is at 9.7, just beyond the view's right edge at 9.6; moving the camera by 0.2
    // takes that edge to 9.8.
    Sprite& sprite = AddSprite({10.2f, 0});
    EXPECT_EQ(HeardIn(2), Lines{});
    camera.SetPosition({0.2f, 0});
    EXPECT_EQ(HeardIn(2), Lines{"a visible"});
    EXPECT_TRUE(sprite.Visible());
    // The lower edge is at 5.5 and the view ends at 5.4; at size 2 it reaches down to 5.
    sprite.SetPosition({0, 6});
    EXPECT_EQ(HeardIn(2), Lines{"a invisible"});
    sprite.SetSize({2, 2});
    EXPECT_EQ(HeardIn(2), Lines{"a visible"});
}

TEST_F(ViewTest, ARendererSwitchedOffRaisesNothingAndForgetsThatItWasSeen) {
    Sprite& sprite = AddSprite();
    const std::function<void(bool)> switches[] = {[&](bool on) { sprite.SetEnabled(on); },
                                                  [&](bool on) { sprite.SetActive(on); }};
    for (const auto& turn : switches) {
        sprite.SetPosition({});
        ASSERT_EQ(HeardIn(1), Lines{"a visible"});
        turn(false);
        EXPECT_FALSE(sprite.Visible());
        EXPECT_EQ(HeardIn(2), Lines{});
        turn(true);
        EXPECT_EQ(HeardIn(2), Lines{"a visible"});
        turn(false);
        // Leaves the view while it is off, so no "invisible" may be raised for it afterwards.
        sprite.SetPosition({50, 0});
        turn(true);
        EXPECT_EQ(HeardIn(2), Lines{});
    }
}

TEST_F(ViewTest, TheCameraFramesItsTargetLooselyButWithinItsLimit) {
    GameObject& hero = Root().AddChild("hero");
    FollowCamera& follower = Follow(hero);
    follower.framing = {.screen = {0.25f, 0.5f}, .deadZone = {1, 1}, .damping = {0.5f, 0}, .limit = {4, 3}};
    follower.Snap();
    // The hero belongs a quarter of the width from the left, which puts the camera 9.6 - 4.8 = 4.8
    // units to its right.
    EXPECT_THAT(camera.Position(), IsAt(4.8f, 0));
    hero.SetPosition({0.9f, 2});
    Step();
    // Across, 0.9 is within the dead zone. Upwards, 2 is outside, and without damping the camera
    // moves at once until 1 is left.
    EXPECT_THAT(camera.Position(), IsAt(4.8f, 1));
    hero.SetPosition({50, 2});
    Step();
    // The ideal place is 54.8. Damping lets the camera lag, but by no more than the limit of 4; in
    // time the lag shrinks to the dead zone's 1.
    EXPECT_THAT(camera.Position(), IsAt(54.8f - 4, 1));
    Step(180);
    EXPECT_THAT(camera.Position(), IsAt(54.8f - 1, 1));
}

TEST_F(ViewTest, TheConfinerHoldsTheViewAndItsShake) {
    Sprite& hero = AddSprite({1, 1});
    Follow(hero.Object()).confiner = {{0, 0}, {100, 5}};
    Step();
    // The confiner is 5 high and the view 10.8, so it cannot fit; the view rests on the lower left
    // corner.
    EXPECT_THAT(Camera::View().min, IsAt(0, 0));

    camera.Add<CameraShaker>().ShakeOnce(5, 2, 0, 0.5f);
    float leftmost = 100;
    for (int i = 0; i < 30; ++i) {
        Step();
        EXPECT_THAT(Camera::View().min, IsAt(0, 0));
        // The hero is 1 unit from the left edge, 100 pixels. The shake shows in the drawing, not
        // in View, and may push the quad left but not right, as that would show what lies beyond
        // the confiner.
        EXPECT_LE(Drawn()[0].x, 100.01f);
        leftmost = std::min(leftmost, Drawn()[0].x);
    }
    EXPECT_LT(leftmost, 95);
    EXPECT_THAT(Drawn()[0], IsAt(100, 980));
}

TEST_F(ViewTest, AnIconHasAWorldPositionThatKeepsUpWithTheCamera) {
    const Image& icon =
        Ui::AddImage(Ui::AddCanvas(Root(), "hud", 0), {}, {.at = {100, -50}, .anchor = Anchor::kTopLeft});
    // A limit of zero holds the camera right on the hero, so the view's top left corner is at (200
    // - 9.6, 10 + 5.4).
    Follow(Root().AddChild("hero", {200, 10})).framing.limit = {};
    Step();
    EXPECT_THAT(icon.Position(), IsAt(200 - 9.6f + 1, 10 + 5.4f - 0.5f));
}

TEST_F(ViewTest, TheWorldIsDrawnByOrderThenAgeAndCanvasesOverIt) {
    Ui::AddImage(Ui::AddCanvas(Root(), "top", 1), Picture::White(), {.at = {500, 0}});
    Ui::AddImage(Ui::AddCanvas(Root(), "bottom", -9), Picture::White(), {.at = {400, 0}});
    // Sprites of equal order go by age. The canvas of order -9 is still drawn over them.
    AddSprite({2, 0}, 5);
    AddSprite({3, 0}, 5);
    AddSprite({1, 0}, -5);
    AddSprite({30, 0});
    EXPECT_THAT(Drawn(), testing::ElementsAre(IsAt(1060, 540), IsAt(1160, 540), IsAt(1260, 540),
                                              IsAt(1360, 540), IsAt(1460, 540)));
}

TEST_F(ViewTest, FramesLieBetweenTheLastTwoTicksButNotAcrossAJump) {
    Sprite& sprite = AddSprite();
    const struct {
        const char* name;
        std::function<void()> change;
        // Pixels from the screen's centre. A move of 1 unit is 100 pixels, of which a blend of
        // 0.25 shows 25; a jump of 5 units, or an object switched off and on, shows in full at
        // once.
        float x;
    } cases[] = {
        {"moved",
         [&] {
             sprite.SetPosition({1, 0});
         },
         25},
        {"camera moved",
         [&] {
             camera.SetPosition({1, 0});
         },
         -25},
        {"teleported",
         [&] {
             sprite.SetPosition({5, 0});
         },
         500},
        {"camera cut",
         [&] {
             camera.SetPosition({5, 0});
         },
         -500},
        {"reused",
         [&] {
             sprite.SetActive(false), sprite.SetPosition({1, 0}), sprite.SetActive(true);
         },
         100},
    };
    for (const auto& [name, change, x] : cases) {
        sprite.SetPosition({});
        camera.SetPosition({});
        // Captures the starting place as the older of the two ticks to blend.
        StepAndCapture();
        change();
        StepAndCapture();
        EXPECT_THAT(Drawn(0.25f), testing::ElementsAre(IsAt(960 + x, 540))) << name;
    }
}

TEST_F(ViewTest, TheInterfaceStandsStillBetweenTicksWhileTheCameraMoves) {
    Ui::AddImage(Ui::AddCanvas(Root(), "hud", 0), Picture::White());
    StepAndCapture();
    camera.SetPosition({1, 1});
    StepAndCapture();
    EXPECT_THAT(Drawn(0.25f), testing::ElementsAre(IsAt(960, 540, 0.01f)));
}

}  // namespace
