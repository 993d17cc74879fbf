#include "scenes/home/HomeSceneBuilder.h"

#include "core/DrawOrder.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/render/Sprite.h"
#include "meta/home/AnimTitle.h"
#include "meta/home/HomeScene.h"
#include "meta/home/TitleHomeScene.h"
#include "scenes/home/Prompts.h"
#include "scenes/level/look/Backdrop.h"
#include "scenes/popups/WindowParts.h"

namespace {

void AddPerformer(GameObject& parent, std::string_view rig, Vec2 at, float scale) {
    AddRig(parent, rig, at, scale).Object().Add<AnimTitle>();
}

/// Bramble's knoll stands on the screen's lower edge, in front of the forest.
void AddValley(GameObject& root) {
    GameObject& camera = root.AddChild("Camera");
    camera.Add<Camera>();
    BuildBackdrop(camera, Theme::Forest).Switch(Background::Species::FOREST);
    GameObject& knoll = root.AddChild("Knoll", {0, -Screen::ViewSize().y / 2});
    for (const char* piece : {"home/knoll/ground", "home/knoll/den", "home/knoll/briar"})
        knoll.AddChild(piece).Add<Sprite>(piece, DrawOrder::kScenery);
}

void AddTitle(GameObject& canvas) {
    const float height = Screen::CanvasSize().y;
    AddPerformer(canvas, "home/title", {0, height * 0.23f}, std::min(1.f, height / 1080));
    AddPerformer(canvas, "home/bramble", {-390, 130 - height / 2}, 3.1f);
}

/// The whole screen is the button.
void AddPlayTap(GameObject& canvas, HomeScene& home) {
    Ui::AddButton(canvas, {}).Bind<&HomeScene::OnTapToPlay>(home);
    GameObject& call = Ui::AddGroup(canvas, "Call", {{60, 330}, {1, 1}, Anchor::kBottom});
    Kit::AddRays(call, {}, 0.7f);
    Kit::AddPicture(call, "home/title/play", {});
    Kit::AddLabel(call, "Tap to play", 84, {{0, -205}, {700, 110}}).Object().Add<TitleHomeScene>();
}

}  // namespace

void BuildHomeScene(GameObject& root) {
    AddValley(root);
    auto& home = root.AddChild("HomeScene").Add<HomeScene>();
    GameObject& screen = Ui::AddCanvas(root, "Home", CanvasOrder::kScreen);
    AddPlayTap(screen, home);
    AddTitle(screen);
    const Place corner{{-190, 90}, {320, 120}, Anchor::kBottomRight};
    home.skip = Hidden(
        Kit::AddButton(screen, Hue::Blue, Kit::Sign("next"), "Skip", corner).Bind<&HomeScene::Skip>(home));

    GameObject& windows = Ui::AddCanvas(root, "Windows", CanvasOrder::kPopups);
    home.messagingPopup = BuildMessagePrompt(windows);
    home.popupQuit = BuildQuitBox(windows);
    home.termOfServicePopup = BuildTermsPanel(windows).Object();
}
