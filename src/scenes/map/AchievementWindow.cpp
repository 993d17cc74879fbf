// The achievement list, and its rows.
#include "engine/ui/ScrollView.h"
#include "scenes/map/MapWindows.h"
#include "scenes/popups/GiftBoxes.h"
#include "scenes/popups/WindowParts.h"

namespace {

constexpr Vec2 kRowSize{1440, 160}, kViewSize{1460, 730};
constexpr Place kAction{{560, 2}, {260, 116}};

// Puts one picture for each kind of reward on the same spot, so that the row can show the one it
// needs. The order of kIcons is the second index of rewardIcon and has to match the reward kinds.
// Slot 0 stands at x = 60, slot 1 at 195.
void AddRewardSlot(AchievementObject& row, size_t slot) {
    constexpr std::array kIcons{"coin", "boomerang", "life"};
    const float x = 60 + 135 * float(slot);
    for (size_t kind = 0; kind < kIcons.size(); ++kind)
        row.rewardIcon[slot][kind] =
            Kit::AddPicture(row.Object(), Kit::Item(kIcons[kind]), {x, 26}, 0.8f).Object();
    row.rewardTexts[slot] = Kit::AddLabel(row.Object(), {}, 42, {{x, -36}, {128, 52}});
    row.rewardTexts[slot]->color = Kit::kGold;
}

// Lays out one row with empty texts. The list gets this function itself and makes its rows with
// it.
void BuildRow(GameObject& object) {
    object.Add<RectTransform>(kRowSize);
    auto& row = object.Add<AchievementObject>();
    row.bg = object.Add<Image>(Kit::Frame("card"));
    row.title = Kit::AddProse(object, {}, 46, {{-360, 38}, {630, 60}}, Align::Left);
    row.slider = Ui::AddImage(object, Kit::Frame("track"), {{-360, -26}, {640, 54}});
    // A child of the track, 12 smaller each way, which leaves a rim of 6 around it.
    row.fill = Ui::AddImage(row.slider->Object(), Kit::Frame("trackFill"), {.size = {628, 42}});
    row.ratioFill = Kit::AddLabel(row.slider->Object(), {}, 36, {});
    for (size_t slot = 0; slot < AchievementObject::kSlots; ++slot) AddRewardSlot(row, slot);

    GameObject& waiting = Ui::AddImage(object, Kit::Frame("well"), kAction).Object();
    Kit::AddProse(waiting, "In progress", 38, {});
    // Claim, in progress and done share one place, so they are alternatives. Their order here is
    // their index in `buttons`.
    row.buttons = {Kit::AddButton(object, Hue::Green, {}, "Claim", kAction)
                       .Bind<&AchievementObject::ButtonCollect>(row)
                       .Object(),
                   waiting, Kit::AddPicture(object, Kit::Frame("badgeDone"), kAction.at, 1.4f).Object()};
}

}  // namespace

AchievementPopUp& BuildAchievementList(GameObject& canvas) {
    auto& list = AddWindow<AchievementPopUp>(canvas);
    GameObject& panel = Kit::AddPanel(*list.tab, "Achievements", {1600, 920}, Ribbon::Gold);
    panel.SetLocalPosition({0, 25});
    Image& well = Ui::AddImage(panel, Kit::Frame("well"), {{0, -4}, kViewSize + Vec2{24, 16}});
    Image& view = Ui::AddImage(well.Object(), {}, {.size = kViewSize});
    // The view has no picture, but it must take touches for the ScrollView on the same object to
    // be dragged.
    view.takesTouches = true;
    list.grid = Ui::AddGroup(view.Object(), "Grid", {.anchor = Anchor::kTop}).Get<RectTransform>();
    view.Object().Add<ScrollView>().content = list.grid;
    list.achievementObject = BuildRow;
    Kit::AddCloseButton(panel).Bind<&AchievementPopUp::Exit>(list);
    // Built after the list on the same canvas, so that it lies over it.
    list.achievementRewardCollectedPopup = BuildAchievementBox(canvas);
    return list;
}
