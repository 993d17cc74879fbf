/*
 * Builds the home screen in three layers: the valley with its camera, a canvas with the play
 * button and title, and a canvas for the windows above it. The HomeScene component is made before
 * both canvases, since their buttons bind to it and the finished windows are stored in its fields.
 */
#include "scenes/home/HomeSceneBuilder.h"

#include "core/DrawOrder.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "meta/home/AnimTitle.h"
#include "meta/home/HomeScene.h"
#include "meta/home/TitleHomeScene.h"
#include "scenes/home/Prompts.h"
#include "scenes/popups/WindowParts.h"

namespace {

void AddPerformer(GameObject& parent, std::string_view rig, Vec2 at, float scale) {
    AddRig(parent, rig, at, scale).Object().Add<AnimTitle>();
}

/// It stands on the screen's lower edge; a taller screen shows more of the sky.
void AddValley(GameObject& root) {
    root.AddChild("Camera").Add<Camera>();
    const Vec2 view = Screen::ViewSize();
    // Half a view below the centre is the lower edge: a view 10 high puts the valley at -5.
    GameObject& valley = root.AddChild("Valley", {0, -view.y / 2});
    const Picture distance = "valley/valley/valley";
    GameObject& backdrop = valley.AddChild("Backdrop");
    // The backdrop is only ever enlarged. A canvas 1350 high over a picture 1080 high gives 1.25,
    // and a picture higher than the canvas keeps its own size.
    backdrop.SetLocalScale(std::max(1.f, Screen::CanvasSize().y / distance->bounds.Size().y));
    backdrop.Add<Sprite>(distance, DrawOrder::kBackdrop);
    valley.AddChild("Clouds").Add<Rig>("home/clouds", DrawOrder::kBackdrop).Loop("drift");
    // Each path names the child as well as its picture.
    for (const char* piece : {"home/knoll/ground", "home/knoll/den", "home/knoll/briar"})
        valley.AddChild(piece).Add<Sprite>(piece, DrawOrder::kScenery);

    const ParticleStyle leaves{.picture = "valley/valley/leaf",
                               .rate = 2,
                               .burst = 8,
                               .life = {5, 8},
                               .speed = {0.6f, 1.2f},
                               .direction = {205, 245},
                               .spin = {-140, 140},
                               .area = view};
    root.AddChild("Leaves", {2, 1}).Add<ParticleSystem>(leaves, DrawOrder::kScenery);
}

void AddTitle(GameObject& canvas) {
    const float height = Screen::CanvasSize().y;
    // The title shrinks on a canvas lower than 1080, so that 900 gives about 0.83, but does not
    // grow on a higher one. Its position is a share of the height and moves with it.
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
    // This field is given the window's object, while the other two are given the component itself.
    home.termOfServicePopup = BuildTermsPanel(windows).Object();
}
