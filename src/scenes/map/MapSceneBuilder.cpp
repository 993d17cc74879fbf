/*
 * Puts together the camera, a canvas for the map itself and a second one for the windows. The
 * pages are built first, since the MapManager is added to their object. The windows follow, and
 * the top bar comes last, because it hangs alert badges on some of them and needs their panels to
 * open.
 */
#include "scenes/map/MapSceneBuilder.h"

#include "core/DrawOrder.h"
#include "core/progress/DataPlayer.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "meta/map/CounterText.h"
#include "meta/map/HUDMap.h"
#include "meta/map/MapManager.h"
#include "meta/map/TopMap.h"
#include "scenes/home/Prompts.h"
#include "scenes/map/MapPages.h"
#include "scenes/map/MapWindows.h"
#include "scenes/popups/GiftBoxes.h"
#include "scenes/popups/RateWindow.h"
#include "scenes/popups/SettingsWindow.h"
#include "scenes/popups/ShopWindow.h"
#include "scenes/popups/WindowParts.h"

namespace {

constexpr float kBarRow = -72;
constexpr Vec2 kBarButton{128, 128};

/// One of those on the right, counted from the corner.
Place BarPlace(int fromRight) {
    // Counts leftwards in steps of 146: 0 is at x = -82, 2 at -374.
    return {{-82 - 146 * float(fromRight), kBarRow}, kBarButton, Anchor::kTopRight};
}

Button& WithEmblem(Button& button, Picture emblem, float scale = 0.64f) {
    Kit::AddPicture(button.Object(), emblem, {0, 6}, scale);
    return button;
}

/// A tap opens its panel, and has the map bounce it.
template <auto Open, auto Bounce>
Button& AddBarButton(TopMap& bar, MapManager& map, Hue hue, Place place) {
    Button& button = Ui::AddButton(bar.Object(), Kit::Slab(hue), place).Bind<Open>(bar);
    // Bounces the button first and then opens the panel. The closure keeps references to the bar,
    // the map and the button, so they must live as long as the button can be tapped. `button` is
    // itself a reference, so the capture refers to the component and not to a local.
    button.onClick = {&button, [&bar, &map, &button] {
                          (map.*Bounce)(button.Object());
                          (bar.*Open)();
                      }};
    return button;
}

// Starts hidden; the window that gets it as `notification` can switch it on.
GameObject& AddBadge(const Button& button) {
    return Hidden(Kit::AddPicture(button.Object(), Kit::Frame("badgeAlert"), {50, 42}, 0.95f));
}

void AddCounters(GameObject& bar, MapManager& map) {
    // The counter is taken by reference so that CounterText is given the DataPlayer variable
    // itself. A parameter taken by value would be gone once the lambda returned.
    const auto add = [&](std::string_view icon, float x, float width, const int& counter) {
        Kit::AddCounter(bar, Kit::Item(icon), {{x, kBarRow}, {width, 60}, Anchor::kTopLeft})
            .Object()
            .Add<CounterText>(counter);
    };
    add("life", 265, 160, DataPlayer::alive);
    add("coin", 485, 210, DataPlayer::coin);
    add("boomerang", 710, 170, DataPlayer::bumerang);
    map.txtStar = Kit::AddCounter(bar, Kit::Item("star"), {{40, kBarRow}, {270, 78}, Anchor::kTop});
    // Leaves the star counter empty until the map writes into it.
    map.txtStar->text.clear();
}

TopMap& AddTopBar(GameObject& canvas, MapManager& map) {
    auto& bar = Ui::AddGroup(canvas, "TopMap").Add<TopMap>();
    AddCounters(bar.Object(), map);
    const Place corner{{82, kBarRow}, kBarButton, Anchor::kTopLeft};
    WithEmblem(
        AddBarButton<&TopMap::OnSettingClick, &MapManager::OnSettingClick>(bar, map, Hue::Orange, corner),
        Kit::Sign("gear"), 0.85f);
    // Reads map.spinPopUp, so the wheel must already be built; the same holds for the daily reward
    // and the achievements below. This button calls the map directly instead of opening a panel
    // through the bar.
    map.spinPopUp->notification =
        AddBadge(WithEmblem(Kit::AddPictureButton(bar.Object(), Kit::Slab(Hue::Purple), BarPlace(3)),
                            Kit::Item("wheel"))
                     .Bind<&MapManager::Spin>(map));
    // OnLeaderBoardClick serves here as the bounce of the daily reward button.
    map.dailyRewardPopUp->notification =
        AddBadge(WithEmblem(AddBarButton<&TopMap::OnDailyRewardClick, &MapManager::OnLeaderBoardClick>(
                                bar, map, Hue::Green, BarPlace(2)),
                            Kit::Item("calendar")));
    map.achievement->notification =
        AddBadge(WithEmblem(AddBarButton<&TopMap::OnAchievementsClick, &MapManager::OnAchievementsClick>(
                                bar, map, Hue::Blue, BarPlace(1)),
                            Kit::Item("trophy")));
    WithEmblem(AddBarButton<&TopMap::OnShopClick, &MapManager::OnShopClick>(bar, map, Hue::Teal, BarPlace(0)),
               Kit::Item("stall"));
    return bar;
}

HUDMap& AddHud(GameObject& canvas) {
    auto& hud = canvas.Add<HUDMap>();
    // A full canvas height away from the centre, so even a window as high as the canvas is wholly
    // out of sight: with 1440, its lower edge at 1440 - 720 = 720 just meets the top of the
    // screen.
    const float offScreen = Screen::CanvasSize().y;
    hud.targetCenter = canvas.AddChild("Center", {0, -20});
    hud.targetTop = canvas.AddChild("Top", {0, offScreen});
    hud.targetBottom = canvas.AddChild("Bottom", {0, -offScreen});
    // Added before the level pop-up so that it lies behind it. It starts clear and switched off.
    hud.bgAlpha = Ui::AddVeil(canvas, kBlack.WithAlpha(0));
    hud.bgAlpha->SetActive(false);
    hud.popupLevel = BuildLevelPopup(canvas);
    return hud;
}

}  // namespace

void BuildMapScene(GameObject& root) {
    root.AddChild("Camera").Add<Camera>();
    GameObject& screen = Ui::AddCanvas(root, "Map", CanvasOrder::kScreen);
    // The view, the pager and the manager end up on one object.
    auto& map = BuildMapPages(screen).Object().Add<MapManager>();

    // Those that can open by themselves come last, so that they lie over whatever the player has opened.
    GameObject& windows = Ui::AddCanvas(root, "Windows", CanvasOrder::kPopups);
    HUDMap& hud = AddHud(windows);
    map.panelInfoStar = BuildStarInfo(windows).Object();
    hud.chestGiftPopup = BuildChestBox(windows);
    map.achievement = BuildAchievementList(windows);
    // Kept in a local because its only user, the top bar, does not exist yet.
    GameObject& settings = BuildSettingsPanel(windows).Object();
    hud.popupShop = BuildShop(windows);
    map.spinPopUp = BuildWheel(windows);
    map.popupSpin = map.spinPopUp->Object();
    map.dailyRewardPopUp = BuildCalendar(windows);
    map.popupRate = BuildRatePrompt(windows).Object();
    map.messagingPopup = BuildMessagePrompt(windows);

    // Goes on the screen canvas, so it stays below the windows although it is built after them.
    TopMap& bar = AddTopBar(screen, map);
    bar.panelSetting = settings;
    bar.panelDailyRewards = map.dailyRewardPopUp->Object();
    bar.panelShop = hud.popupShop->Object();
    bar.panelAchievements = map.achievement->Object();
    bar.panelInfoStar = map.panelInfoStar;
}
