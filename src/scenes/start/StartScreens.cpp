/*
 * Builds three canvases: the splash, the cover shown between scenes, and the overlay for rewarded
 * videos. Each function adds a controller to its canvas, builds the visible parts, and stores in
 * the controller those that it has to change later. The splash and the cover share the backdrop
 * from AddGlade, and the overlay makes its three messages with AddOverlayMessage. The order in
 * which children are added decides what covers what.
 */
#include "scenes/start/StartScreens.h"

#include "core/DrawOrder.h"
#include "core/flow/LoadingSceneCanvas.h"
#include "core/flow/LoadingSplash.h"
#include "engine/camera/Screen.h"
#include "engine/rig/Rig.h"
#include "scenes/kit/Kit.h"
#include "services/ads/ControlLoadingVideo.h"

namespace {

/// Fills the screen, whatever its shape, and takes every touch. The scene behind it is not drawn, so its
/// pages need not be in memory beside these.
GameObject& AddGlade(GameObject& canvas, std::string_view skin) {
    GameObject& group = Ui::AddGroup(canvas, "Glade");
    const Picture glade = Picture("glade/glade/glade").InSkin(skin);
    // Only height is compared, and the picture never shrinks: a canvas 1200 high and a picture of
    // 1000 give 1.2, a canvas of 900 gives 1. The width has to suffice by itself.
    const float scale = std::max(1.f, Screen::CanvasSize().y / glade->bounds.Size().y);
    Image& backdrop = Kit::AddPicture(group, glade, {}, scale);
    backdrop.takesTouches = backdrop.hidesAll = true;
    return group;
}

// The text sits low, which leaves the upper part of the panel to the picture that the caller adds.
GameObject& AddOverlayMessage(GameObject& view, std::string title, Ribbon ribbon, std::string text) {
    GameObject& panel = Kit::AddPanel(view, std::move(title), {1000, 640}, ribbon);
    Kit::AddProse(panel, std::move(text), 48, {{0, -185}, {760, 140}});
    return panel;
}

}  // namespace

void AddSplash(GameObject& root) {
    GameObject& canvas = Ui::AddCanvas(root, "LoadingSplash", CanvasOrder::kSplash);
    auto& splash = canvas.Add<LoadingSplash>();
    GameObject& picture = AddGlade(canvas, "dawn");
    Kit::AddRays(picture, {0, 160}, 1.7f);
    Kit::AddPicture(picture, "splash/logo/emblem", {0, 160});
    Kit::AddPicture(picture, "splash/logo/title", {0, -205});
    // The whole group is handed over, so the backdrop, rays, emblem and title are shown or hidden
    // together.
    splash.bgLoading = picture;
    // Added after the picture, so that the black covers it.
    splash.bgBlack = Ui::AddVeil(canvas, kBlack);
    // The first frame is all black, and need not wait for the picture to load.
    splash.bgBlack->hidesAll = true;
}

void AddLoadingCover(GameObject& root) {
    GameObject& canvas = Ui::AddCanvas(root, "LoadingSceneCanvas", CanvasOrder::kLoadingCover);
    canvas.tag = LoadingSceneCanvas::kTag;
    auto& cover = canvas.Add<LoadingSceneCanvas>();
    cover.canvas = canvas.Get<Canvas>();

    GameObject& panel = AddGlade(canvas, "night");
    GameObject& runner = panel.AddChild("Bramble", {0, -75});
    runner.SetLocalScale(1.5f);
    runner.Add<Rig>("bramble").Loop("walk");
    Kit::AddLabel(panel, "Loading...", 76, {{0, 250}, {800, 110}});
    GameObject& card = Ui::AddImage(panel, Kit::Frame("card"), {{0, -265}, {1360, 210}}).Object();
    Kit::AddPicture(card, Kit::Frame("leaves"), {-650, -65}, 1.2f);
    // The negative x scale mirrors the leaves, so one picture serves both corners.
    Kit::AddPicture(card, Kit::Frame("leaves"), {650, -65}, 1.2f).Object().SetLocalScale({-1, 1});
    // Starts empty, and the controller keeps it to set the text. Its width of 1140 on a card of
    // 1360 leaves 110 free at each side.
    cover.txtMessage = Kit::AddProse(card, "", 52, {{0, 4}, {1140, 160}});
    // Only the panel is switched off. The canvas stays active with its controller, which can then
    // switch the panel on.
    panel.SetActive(false);
    cover.panel = panel;

    // A child of the canvas and not of the panel, so it can darken the screen while the panel is
    // off, and covers the panel when that is on.
    cover.bgBlack = Ui::AddVeil(canvas, kBlack.WithAlpha(0));
    cover.keyBlocker = canvas.Add<KeyBlocker>();
}

void AddVideoOverlay(GameObject& root) {
    GameObject& canvas = Ui::AddCanvas(root, "ControlLoadingVideo", CanvasOrder::kVideoLoading);
    auto& overlay = canvas.Add<ControlLoadingVideo>();
    GameObject& veil = Ui::AddVeil(canvas, kBlack.WithAlpha(0.8f)).Object();
    // The view and the key blocker sit on the veil and so go on and off with it.
    // ControlLoadingVideo sits on the canvas, which stays active.
    auto& view = veil.Add<LoadingVideo>();
    veil.Add<KeyBlocker>();
    veil.SetActive(false);
    overlay.loadingVideoObject = veil;
    overlay.LoadingVideoScript = view;

    // Shared by all three messages, so the picture keeps its place when one message gives way to
    // another. The panels overlap and are not switched off one by one here; only the veil above
    // them is.
    constexpr Vec2 kScreenAt{0, 55};
    view.messageLoadingVideo = AddOverlayMessage(veil, "One moment", Ribbon::Purple, "Loading the video...");
    Kit::AddRays(*view.messageLoadingVideo, kScreenAt, 0.6f);
    Kit::AddPicture(*view.messageLoadingVideo, "ads/overlay/loading", kScreenAt);
    view.messageLoadingVideoFailed = AddOverlayMessage(
        veil, "No video", Ribbon::Red, "There is no video right now.\nPlease try again later.");
    Kit::AddPicture(*view.messageLoadingVideoFailed, "ads/overlay/failed", kScreenAt);
    view.messageLCheckNetwork = AddOverlayMessage(veil, "No connection", Ribbon::Red,
                                                  "Please check your internet connection and try again.");
    Kit::AddPicture(*view.messageLCheckNetwork, "ads/overlay/offline", kScreenAt);
}
