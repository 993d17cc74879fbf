/*
 * Checks how the level backdrop scrolls with the camera, scales to the screen and takes its
 * pictures from the theme. The fixture hangs a snow backdrop under a camera object; moving that
 * object and stepping the engine drives the layers. The size test builds an engine for each screen
 * instead.
 */
#include "core/backdrop/Background.h"

#include "core/backdrop/ThemeAuto.h"
#include "core/level/GameController.h"
#include "engine/camera/Camera.h"
#include "scenes/level/look/Backdrop.h"
#include "support/EngineTest.h"

namespace {

using Species = Background::Species;

class BackgroundTest : public EngineTest {
protected:
    // Members are initialised before this body runs, so the backdrop is built first and the Camera
    // component joins its object afterwards.
    BackgroundTest() { camera.Add<Camera>(); }

    GameObject& camera = Root().AddChild("Camera", {30, 0});
    Background& background = BuildBackdrop(camera, Theme::Snow);
};

TEST_F(BackgroundTest, ScrollsEachLayerAtItsSpeedFromWhereItsGroupWasSwitchedOn) {
    background.soDataBackground.speedBackground[1].speed = 2;
    background.soDataBackground.speedBackground[2].speed = 5;
    // Scrolling is measured from the camera's x at this moment, 30. Moving to 280 is 250 units,
    // which gives offset 1 at speed 2 and 2.5 at speed 5; the camera's height plays no part.
    background.Switch(Species::SNOW);
    camera.SetPosition({280, 7});
    Step();
    EXPECT_EQ(background.meshSnow[1]->offset, (Vec2{1, 0}));
    EXPECT_EQ(background.meshSnow[2]->offset, (Vec2{2.5f, 0}));
    EXPECT_FALSE(background.water->ActiveSelf());

    background.Switch(Species::WATER);
    // The water group was switched on at 280, so 155 is 125 units back and gives -0.5 at speed 2.
    camera.SetPosition({155, 7});
    Step();
    EXPECT_EQ(background.meshWater[1]->offset, (Vec2{-0.5f, 0}));
    EXPECT_EQ(background.meshSnow[1]->offset, Vec2{});
    EXPECT_TRUE(background.water->ActiveSelf());
    EXPECT_FALSE(background.snow->ActiveSelf());
}

TEST(BackgroundSize, GrowsOnlyOnScreensLessWideThanSixteenByNine) {
    // 2048 by 1536 is 4:3, and 16/9 divided by 4/3 is 1.3333. 2400 by 1080 is wider than 16:9 and
    // keeps scale 1.
    for (const auto& [screen, scale] : {std::pair{Vec2{2048, 1536}, 1.3333f}, {{2400, 1080}, 1}}) {
        Engine engine({.screenSize = screen});
        const Background& background = BuildBackdrop(engine.scenes.Root(), Theme::Forest);
        engine.Tick();
        EXPECT_NEAR(background.Object().LocalScale().x, scale, 1e-3);
        EXPECT_NEAR(background.Object().LocalScale().y, scale, 1e-3);
    }
}

TEST_F(BackgroundTest, ADecorationShowsTheThemesPicturesAndTheSixthOfItsSecondListInTheDesert) {
    using enum GameController::ThemeTest;
    std::vector<Picture> pictures;
    for (const std::string place : {"forest", "snow", "cave", "house", "desert", "water"})
        pictures.emplace_back(place + "/backdrop/sky");
    for (const auto& [theme, first, second] : {std::tuple{desert, 4, 5}, {house, 3, 3}, {forest, 0, 0}}) {
        GameController::themeTest = theme;
        GameObject& object = Root().AddChild("Decoration");
        auto& decoration = object.Add<ThemeAuto>();
        decoration.p1 = object.Add<Sprite>();
        decoration.p2 = object.Add<Sprite>();
        // Both lists are the same, so the desert's 4 and 5 can only come from a different index
        // into the second list.
        decoration.list1 = decoration.list2 = pictures;
        Step();
        EXPECT_EQ(decoration.p1->GetPicture(), pictures[first]);
        EXPECT_EQ(decoration.p2->GetPicture(), pictures[second]);
    }
}

}  // namespace
