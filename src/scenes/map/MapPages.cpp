/*
 * Builds the sideways-scrolling map out of the MapPages data. Every theme gets a page with a
 * picture and drifting motes, its level buttons, a chest and a name sign, and the pages hang under
 * one content object that the ScrollView moves. The pager sits on the same object as the view,
 * while the arrows and the loading curtains go on the canvas itself and so do not scroll along.
 */
#include "scenes/map/MapPages.h"

#include <fmt/format.h>

#include "bosses/BossRoster.h"
#include "core/config/ReadEnum.h"
#include "engine/assets/Assets.h"
#include "engine/camera/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "meta/map/Chest.h"
#include "meta/map/ItemLevel.h"
#include "meta/map/ItemMap.h"
#include "meta/map/LevelManager.h"
#include "meta/map/LoadingMap.h"
#include "scenes/popups/WindowParts.h"

namespace {

/// The pictures are drawn for a 4:3 screen; a wider one shows their middle.
constexpr float kDrawnHeight = 1440;

Picture Mark(std::string_view name) {
    return fmt::format("map/marks/{}", name);
}

/// The file gives places as they are in the drawing, where y points down.
Vec2 Spot(const DataNode& node) {
    // A place of {100, 250} in the drawing becomes {100, -250}.
    return node.As<Vec2>() * Vec2{1, -1};
}

float ScreenCoveringHeight() {
    // Never less than the drawn height: a canvas 1080 high still gets 1440, one 1600 high gets
    // 1600, so no strip is left bare at the top or bottom.
    return std::max(kDrawnHeight, Screen::CanvasSize().y);
}

// The part that plain levels and arenas share. The button starts hidden, with two groups for its
// open and closed looks, which the callers fill with pictures.
ItemLevel& AddLevelButton(GameObject& levels, Vec2 at, float size) {
    GameObject& object = AddHidden(levels, "Level", {at, {size, size}});
    auto& level = object.Add<ItemLevel>();
    object.Add<Button>().Bind<&ItemLevel::OnItemOnClick>(level);
    level.iconOpen = AddHidden(object, "Open");
    // This image has no picture and only catches taps. It hangs on the open look, so it is
    // switched on and off together with it.
    level.iconOpen->Add<Image>().takesTouches = true;
    level.iconClose = AddHidden(object, "Closed");
    return level;
}

// Call this after the pictures and stars are added, so that the number and the marker lie over
// them. The light and the dark number share one place, and ItemLevel gets both.
void AddNumberAndMarker(ItemLevel& level, float size, Vec2 numberAt, Vec2 markerAt) {
    const Place place{numberAt, {size * 1.5f, size * 1.2f}};
    level.txtLevel = Kit::AddLabel(level.Object(), {}, size, place);
    level.txtLevelDark = Kit::AddProse(level.Object(), {}, size, place);
    level.txtLevelDark->color = Color::Hex(0x5a5560);
    Rig& bramble = AddRig(level.Object(), "bramble", markerAt, 0.85f);
    bramble.Loop("idle");
    level.marker = Hidden(bramble);
}

void AddLevel(GameObject& levels, Vec2 at) {
    ItemLevel& level = AddLevelButton(levels, at, 150);
    Kit::AddPicture(*level.iconOpen, Mark("open"), {});
    Kit::AddPicture(*level.iconClose, Mark("closed"), {});
    level.goldStar = Mark("star");
    level.darkStar = Mark("starDark");
    // Sets the stars in a shallow arc, left to right, which is also their order in `stars`. The
    // left one is at {-48, -58} and turned by -14, the middle one at {0, -70} and upright. All
    // start dark.
    for (const float side : {-1.f, 0.f, 1.f}) {
        Image& star = Kit::AddPicture(level.Object(), level.darkStar, {48 * side, 12 * side * side - 70});
        star.Object().SetLocalRotation(14 * side);
        level.stars.emplace_back(star);
    }
    AddNumberAndMarker(level, 66, {0, 10}, {0, 54});
}

/// An arena has no stars, so this button shows none.
void AddBossLevel(GameObject& levels, Vec2 at, Theme theme) {
    constexpr Color kAsleep = Color::Hex(0x9d9aae);
    ItemLevel& level = AddLevelButton(levels, at, 200);
    // Both looks are made from the same three layers; the closed one differs in its pictures and
    // in the dulled portrait.
    for (const bool open : {true, false}) {
        GameObject& look = *(open ? level.iconOpen : level.iconClose);
        Kit::AddPicture(look, Mark(open ? "bossOpen" : "bossClosed"), {});
        Kit::AddPicture(look, BossOf(theme).portrait, {}, 0.6f).color = open ? kWhite : kAsleep;
        Kit::AddPicture(look, Mark(open ? "bossTagOpen" : "bossTagClosed"), {0, -92});
    }
    AddNumberAndMarker(level, 44, {0, -90}, {-135, -95});
}

void AddPicture(GameObject& page, const DataNode& data, Theme theme) {
    const Picture picture = fmt::format("{}Map/page/page", NameOf(theme));
    Image& image = Ui::AddImage(page, picture, {.size = {Screen::kCanvasWidth, ScreenCoveringHeight()}});
    // Lets a drag begin anywhere on the page and not just on a button.
    image.takesTouches = true;

    const DataNode motes = data["motes"];
    // Motes spread 20 degrees to either side of it: a heading of 270 gives 250 to 290.
    const auto heading = motes["heading"].As<float>();
    const ParticleStyle style{.picture = Mark(motes["piece"].As<std::string>()),
                              .rate = 5,
                              .burst = 14,
                              .life = {3, 5},
                              .speed = {0.2f, 0.6f},
                              .direction = {heading - 20, heading + 20},
                              .size = {0.6f, 1.1f},
                              .spin = {-70, 70},
                              .area = Screen::ViewSize() - Vec2{4, 0}};
    image.Object().AddChild("Motes").Add<ParticleSystem>(style);
}

void AddLevels(GameObject& page, const DataNode& data, Theme theme) {
    GameObject& levels = Ui::AddGroup(page, "Levels");
    levels.Add<LevelManager>();
    const std::vector<DataNode> stops = data["levels"].Items();
    // The last stop is the arena, and it is recognised by its address. The loop must therefore go
    // by reference over the stored vector, as a copy would never match. With no stops the body
    // does not run, so back() is not called on an empty vector.
    for (const DataNode& stop : stops) {
        &stop == &stops.back() ? AddBossLevel(levels, Spot(stop), theme) : AddLevel(levels, Spot(stop));
    }
}

void AddChest(GameObject& page, const DataNode& data, Theme theme) {
    constexpr std::array<std::string_view, 2> kGiftNames{"COIN", "BOOMERANG"};
    // The button has no picture of its own; its size is the area that can be tapped, and the chest
    // is drawn by the rig below.
    Button& button = Ui::AddButton(page, {}, {Spot(data["at"]), {190, 170}});
    auto& chest = button.Object().Add<Chest>();
    button.Bind<&Chest::OnOpen>(chest);
    chest.typeMap = MapOf(theme);
    chest.targetStarOpenChest = data["stars"].As<int>();
    // A line COIN = 50 becomes a gift of the species COIN with a count of 50.
    for (const auto& [name, count] : data["gifts"].Members())
        chest.gift.gifts.push_back({ReadEnum<ChestData::Species>(count, name, kGiftNames), count.As<int>()});
    chest.skeletonDisplay = AddRig(button.Object(), "chest", {0, -55}, 0.5f);
    Kit::AddCounter(button.Object(), Mark("star"), {{6, -84}, {116, 46}}).text =
        std::to_string(chest.targetStarOpenChest);
}

/// Its children are in the order of `MapManager::PagePart`.
void AddPage(GameObject& content, const DataNode& data, Theme theme) {
    GameObject& page = AddHidden(content, std::string(NameOf(theme)));
    page.Add<ItemMap>().typeMap = MapOf(theme);
    // The calls from here to the sign each add one child of the page. Swapping them, or putting
    // another child between them, would make PagePart point at the wrong one.
    AddPicture(page, data, theme);
    AddLevels(page, data, theme);
    AddChest(page, data["chest"], theme);
    GameObject& sign = Ui::AddGroup(page, "Name", {{0, 50}, {1, 1}, Anchor::kBottom});
    sign.SetLocalScale(0.62f);
    Kit::AddRibbon(sign, data["name"].As<std::string>(), Ribbon::Teal, {}, 860);
}

RectTransform& AddCurtain(GameObject& curtains, std::string_view layer, float side) {
    const Picture picture = fmt::format("map/curtain/{}", layer);
    const Vec2 size{picture->bounds.Size().x, ScreenCoveringHeight()};
    // Puts the outer edge flush with the side of the screen. With a canvas 1920 wide and a picture
    // 1100 wide, the left panel is centred at -410 and reaches from -960 to 140, past the middle,
    // so the two halves overlap when closed.
    const Vec2 closedAt{side * (Screen::kCanvasWidth - size.x) / 2, 0};
    // The group holds the closed place and the image inside it is what gets returned, so a
    // position of zero means closed, whichever side it is on.
    Image& panel = Ui::AddImage(Ui::AddGroup(curtains, "Curtain", {closedAt, size}), picture, {.size = size});
    panel.takesTouches = true;
    // The left panel is shown as drawn; the right one is mirrored both ways, which amounts to half
    // a turn.
    panel.Object().SetLocalScale({-side, -side});
    return panel.Frame();
}

void AddCurtains(GameObject& canvas) {
    GameObject& object = Ui::AddGroup(canvas, "LoadingMap");
    auto& curtains = object.Add<LoadingMap>();
    // Added first so that it lies behind the curtains; the back pair follows, then the front pair
    // over it.
    curtains.bgAlpha = Ui::AddImage(object, Picture::White(), {.size = Screen::CanvasSize()});
    curtains.bgAlpha->color = Color::Hex(0x12301f);
    curtains.left_1 = AddCurtain(object, "back", -1);
    curtains.right_1 = AddCurtain(object, "back", 1);
    curtains.left_2 = AddCurtain(object, "front", -1);
    curtains.right_2 = AddCurtain(object, "front", 1);
}

/// One picture, which the pager fades; it switches on the arrows that lead somewhere.
GameObject& AddArrow(GameObject& canvas, std::string_view name, float x, Vec2 anchor) {
    Button& arrow = Ui::AddButton(canvas, Mark(name), {{x, 0}, {}, anchor});
    arrow.Object().Get<Image>()->color.a = 0;
    return Hidden(arrow);
}

}  // namespace

ScrollSnapRect& BuildMapPages(GameObject& canvas) {
    GameObject& object = Ui::AddGroup(canvas, "MapManager");
    auto& view = object.Add<ScrollView>();
    view.horizontal = view.unrestricted = true;
    view.vertical = view.inertia = false;
    GameObject& content = Ui::AddGroup(object, "Pages");
    view.content = content.Get<RectTransform>();
    const DataNode pages = Assets::Data("config/MapPages");
    // The pages stand in the order of kThemeNames, and the cast needs the Theme values to be in
    // that same order.
    for (size_t i = 0; i < kThemeNames.size(); ++i) AddPage(content, pages[kThemeNames[i]], Theme(i));

    AddCurtains(canvas);
    auto& pager = object.Add<ScrollSnapRect>();
    pager.prevButton = AddArrow(canvas, "previous", 72, Anchor::kLeft);
    pager.nextButton = AddArrow(canvas, "next", -72, Anchor::kRight);
    return pager;
}
