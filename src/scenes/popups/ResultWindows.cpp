/*
 * Builds the win window, the lose window and the offer to continue. Win and lose share a skeleton:
 * AddTabs makes a normal and a boss sheet plus one row of buttons that serves both, and the other
 * helpers fill these in. The buttons of the row are built hidden, and the window keeps them in its
 * fields to show later. Each of the two also gets a plain gift box, added after it so that it
 * opens in front.
 */
#include "scenes/popups/ResultWindows.h"

#include <fmt/format.h>

#include "bosses/BossRoster.h"
#include "core/config/GameConfig.h"
#include "core/level/ChosenLevel.h"
#include "engine/assets/Assets.h"
#include "scenes/popups/GiftBoxes.h"
#include "scenes/popups/WindowParts.h"

namespace {

constexpr Vec2 kPanelSize{1060, 640};
constexpr Vec2 kVideoSize{330, 140};

// The panels inside the two tabs, where content goes; the window itself keeps the tabs around
// them.
struct Sheets {
    GameObject& normal;
    GameObject& boss;
};

/// The window's `tab` becomes the holder of its two tabs, of which it picks one as it opens.
Sheets AddTabs(ResultPopup& window, std::string normalTitle, std::string bossTitle, Ribbon ribbon) {
    window.speedShowHide = 0.4f;
    window.tabNormal = AddHidden(*window.tab, "Normal");
    window.tabBoss = AddHidden(*window.tab, "Boss");
    // Beside the tabs, not in them, so the row stays whichever tab is picked. A ratio below 1
    // draws it nearer to the middle: 0.8 gives -280.
    window.gridButton =
        Ui::AddGroup(*window.tab, "Buttons", {.at = {0, -350 * std::min(1.f, GameConfig::ratio)}});
    return {Kit::AddPanel(*window.tabNormal, std::move(normalTitle), kPanelSize, ribbon),
            Kit::AddPanel(*window.tabBoss, std::move(bossTitle), kPanelSize, ribbon)};
}

/// `index` 1 is the large one in the middle.
Place StarPlace(size_t index) {
    // Index 0 gives x -260 and y 55, index 1 gives 0 and 95, index 2 gives 260 and 55. Rays, stars
    // and sparks all ask here, which keeps them lined up.
    const float size = index == 1 ? 250 : 210;
    return {{260 * (float(index) - 1), index == 1 ? 95.f : 55.f}, {size, size}};
}

void AddStarsAndCoins(GameObject& sheet, ResultPopup& window, Vec2 coinsAt) {
    window.text = Kit::AddCounter(sheet, Kit::Item("coin"), {coinsAt, {360, 100}});
    for (size_t i = 0; i < window.font.size(); ++i)
        window.font[i] = Ui::AddImage(sheet, Kit::Item("starBigEmpty"), StarPlace(i)).Object();
    // The full star lies exactly over the empty one, so showing it is enough to fill the place.
    for (size_t i = 0; i < window.font.size(); ++i)
        window.starIcon[i] = Hidden(Ui::AddImage(sheet, Kit::Item("starBig"), StarPlace(i)));
}

Button& AddWayOut(const ResultPopup& window, float x, Hue hue, std::string_view sign) {
    Button& button = Kit::AddButton(*window.gridButton, hue, Kit::Sign(sign), {}, {{x, 0}, {200, 150}});
    // Hidden through the button, not with Hidden(), because the caller still has to bind it.
    button.SetActive(false);
    return button;
}

Button& AddVideoPair(ResultPopup& window, float x, const std::string& label) {
    // Both buttons get the same place, so only one should show at a time. The live one is returned
    // for the caller to bind.
    window.videoOff = AddSpentVideoButton(*window.gridButton, label, {{x, 0}, kVideoSize});
    Button& button = AddVideoButton(*window.gridButton, label, {{x, 0}, kVideoSize});
    window.videoOn = button.Object();
    return button;
}

void BuildWinSheet(GameObject& sheet, PopupWin& win) {
    // Added before the stars, so that the rays shine from behind them.
    for (size_t i = 0; i < win.effectStar.size(); ++i)
        win.effectStar[i] = Hidden(Kit::AddRays(sheet, StarPlace(i).at, 0.52f));
    AddStarsAndCoins(sheet, win, {10, -170});
    Kit::AddPicture(sheet, "windows/bramble/cheer", {-340, -160}, 0.56f);
    win.timeText = Kit::AddCounter(sheet, Kit::Item("stopwatch"), {{335, -170}, {210, 80}});
    // The parent of the text is the whole counter, so switching it off takes the stopwatch away as
    // well.
    win.tabTime = win.timeText->Object().Parent();
    // A single burst of 12, as the emission lasts just one time step. It does not start by itself
    // when the sheet is switched on; it has to be played for each star.
    const ParticleStyle sparks{.picture = "ui/shine/sparkle",
                               .burst = 12,
                               .duration = Time::kStep,
                               .life = {0.5f, 0.8f},
                               .speed = {2.5f, 4},
                               .size = {0.5f, 1},
                               .endSize = 0.3f,
                               .drag = 2,
                               .followsObject = true,
                               .playOnEnable = false};
    for (size_t i = 0; i < win.par.size(); ++i) {
        win.par[i] = sheet.AddChild("Sparks", StarPlace(i).at).Add<ParticleSystem>(sparks);
        win.par[i]->startColor = Color::Hex(0xffb52e);
    }
}

/// The briar with the berries won back so far, between Bramble and the beaten boss.
void BuildBossWinSheet(GameObject& sheet, PopupWin& win, Theme theme) {
    constexpr std::array kTidings{"One berry is safe. Four to go!", "Two berries are safe. Three to go!",
                                  "Three berries are safe. Two to go!", "Four berries are safe. One to go!",
                                  "All five berries are home. Summer is back!"};
    Kit::AddRays(sheet, {0, 40}, 0.8f);
    // Indexed by theme, so the lines must follow the order of Theme, and a new theme needs a line
    // here. Theme 0 reads "One berry is safe" and goes with the picture regained1.
    Kit::AddProse(sheet, kTidings[size_t(theme)], 42, {{0, 200}, {940, 60}});
    Kit::AddPicture(sheet, "story/cast/cheering", {-325, 65});
    Kit::AddPicture(sheet, fmt::format("story/props/regained{}", int(theme) + 1), {0, 30});
    Kit::AddPicture(sheet, BossOf(theme).portrait, {330, 60}, 0.68f);
    win.fontSkeleton = Hidden(AddEntranceRig(sheet, "victory", {0, -185}, 0.85f));
}

}  // namespace

PopupWin& BuildWinWindow(GameObject& canvas, Theme theme) {
    auto& win = AddWindow<PopupWin>(canvas);
    const Sheets sheets =
        AddTabs(win, "Well done!", std::string(BossOf(theme).title) + " is beaten!", Ribbon::Teal);
    BuildWinSheet(sheets.normal, win);
    BuildBossWinSheet(sheets.boss, win, theme);
    win.firework = AddFireworks(*win.tab, {600, 200});

    // A boss tab has no video button, so its row closes up.
    const float left = ChosenLevel().number < LevelId::kPerMap ? -55 : -230;
    win.listButton = {
        AddWayOut(win, left, Hue::Blue, "map").Bind<&PopupWin::ButtonMainMenu>(win).Object(),
        AddWayOut(win, left + 230, Hue::Orange, "replay").Bind<&PopupWin::ButtonRestart>(win).Object(),
        AddWayOut(win, left + 460, Hue::Green, "play").Bind<&PopupWin::ButtonNext>(win).Object()};
    AddVideoPair(win, -350, "x2").Bind<&PopupWin::ButtonVideoX2>(win);

    win.giftPopup = AddWindow<PopupGiftVideo>(canvas);
    const PrizeView prize = BuildPlainBox(*win.giftPopup, "Doubled!");
    // Doubling pays in coins alone, so the icon is settled here. The lose window keeps its icons
    // instead, as its gift can be coins, boomerangs or lives.
    prize.icons.ShowOnly(SpeciesReward::Coins);
    win.bonus = prize.amount;
    return win;
}

PopupLose& BuildLoseWindow(GameObject& canvas, Theme theme) {
    auto& lose = AddWindow<PopupLose>(canvas);
    const Sheets sheets = AddTabs(lose, "Level failed", "Not this time!", Ribbon::Red);
    AddStarsAndCoins(sheets.normal, lose, {190, -170});
    Kit::AddPicture(sheets.normal, "windows/bramble/sad", {-250, -160}, 0.62f);
    Ui::AddImage(sheets.boss, Kit::Frame("well"), {{0, -212}, {860, 76}});
    Kit::AddPicture(sheets.boss, "windows/bramble/sad", {-270, -118}, 0.62f);
    Kit::AddProse(sheets.boss, std::string(BossOf(theme).title) + " keeps the berry. For now.", 46,
                  {{0, 180}, {920, 70}});
    lose.skeletonDisplay = AddRig(sheets.boss, BossOf(theme).rig, {190, -215}, 1.25f);
    lose.animation = "taunt";
    lose.idle = "idle";

    // The first button begins at 65 - 100 = -35, clear of the video button, which ends at -230 +
    // 165 = -65.
    lose.listButton = {
        AddWayOut(lose, 65, Hue::Blue, "map").Bind<&PopupLose::ButtonMainMenu>(lose).Object(),
        AddWayOut(lose, 295, Hue::Green, "replay").Bind<&PopupLose::ButtonRestart>(lose).Object()};
    AddVideoPair(lose, -230, "Gift").Bind<&PopupLose::ButtonVideoX2>(lose);

    // The sizes of the consolation gift come from the config, so they can be tuned without
    // touching this code.
    const DataNode gifts = Assets::Data("config/Windows")["consolation"];
    gifts["coin"].Read(lose.coin);
    gifts["boomerang"].Read(lose.boomerang);
    gifts["alive"].Read(lose.alive);
    auto& box = AddWindow<PopupGiftVideo>(canvas);
    const PrizeView prize = BuildPlainBox(box, "Chin up!");
    lose.giftPopUp = box.Object();
    lose.iconBonus = prize.icons;
    lose.bonus = prize.amount;
    return lose;
}

PopupHelp& BuildContinueOffer(GameObject& canvas) {
    auto& offer = AddWindow<PopupHelp>(canvas);
    offer.fillAmount = 0.8f;
    GameObject& tab = *offer.tab;
    offer.fx = Hidden(Kit::AddRays(tab, {0, 110}, 1.2f));
    offer.icon = Kit::AddPicture(tab, "windows/bramble/sad", {0, 100});
    offer.logo = Kit::AddPicture(tab, "windows/titles/continue", {0, 375});
    // Fully transparent but switched on, so they appear by raising alpha. The rays, the coin
    // button and the cancel button are switched off instead, which leaves the video button as the
    // only thing seen at first.
    offer.icon->color = offer.logo->color = kWhite.WithAlpha(0);

    constexpr Vec2 kSize{420, 150};
    offer.video = AddVideoButton(tab, "Free", {{-240, -190}, kSize})
                      .Bind<&PopupHelp::ButtonRevivalShowVideo>(offer)
                      .Object();
    offer.gold = Hidden(Kit::AddButton(tab, Hue::Green, Kit::Item("coin"), std::to_string(PopupHelp::kPrice),
                                       {{240, -190}, kSize})
                            .Bind<&PopupHelp::ButtonRevivalGold>(offer));
    // A grey sheet over the coin button, with a stall on its corner. As a child of the button it
    // can be seen only while the button is.
    Image& cover = Ui::AddImage(*offer.gold, Kit::Slab(Hue::Grey), {.size = kSize});
    cover.color = Color::Hex(0x999999, 0.6f);
    Kit::AddPicture(cover.Object(), Kit::Item("stall"), {190, 62}, 0.66f);
    offer.unGold = Hidden(cover);
    offer.cancel = Hidden(Kit::AddButton(tab, Hue::Red, {}, "Give up", {{0, -375}, {340, 120}})
                              .Bind<&PopupHelp::ButtonCancelRevival>(offer));
    return offer;
}
