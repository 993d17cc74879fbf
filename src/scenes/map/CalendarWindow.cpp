// The daily reward: six small days, and a large seventh.
#include <fmt/format.h>

#include "scenes/map/MapWindows.h"
#include "scenes/popups/GiftBoxes.h"
#include "scenes/popups/WindowParts.h"

namespace {

constexpr int kColumns = 3, kSmallDays = 6;
constexpr Vec2 kFirstDay{-510, 200}, kPitch{300, -285}, kDaySize{280, 268};

// Builds one card from back to front: lit frame, rays, piles, texts, and the shade last so that it
// covers the rest. The lit frame, the piles and the shade start hidden, and the RewardObject holds
// them to switch on.
RewardObject& AddDay(GameObject& panel, int number, Place place, float pileScale) {
    GameObject& card = Ui::AddImage(panel, Kit::Frame("card"), place).Object();
    auto& day = card.Add<RewardObject>();
    day.collect = Hidden(Ui::AddImage(card, Kit::Frame("cardLit"), {.size = place.size}));
    if (number > kSmallDays) Kit::AddRays(card, {0, 5}, 0.58f);
    // The index doubles as the SpeciesReward value, so icon[kind] is the pile of that species. All
    // of them lie on the same spot.
    for (size_t kind = 0; kind < day.icon.size(); ++kind)
        day.icon[kind] = Hidden(Kit::AddPicture(card, PileOf(SpeciesReward(kind)), {0, 5}, pileScale));
    Kit::AddProse(card, fmt::format("Day {}", number), 42, {{0, -38}, {240, 54}, Anchor::kTop});
    day.value = Kit::AddLabel(card, {}, 40 + 26 * pileScale, {{0, 50}, {240, 84}, Anchor::kBottom});
    day.value->color = Kit::kGold;

    Image& shade = Ui::AddImage(card, Kit::Frame("card"), {.size = place.size});
    shade.color = Color::Hex(0xb9dd94, 0.62f);
    Kit::AddPicture(shade.Object(), Kit::Frame("badgeDone"), {0, 5}, 1.5f);
    day.collected = Hidden(shade);
    return day;
}

}  // namespace

DailyRewardPopUp& BuildCalendar(GameObject& canvas) {
    auto& calendar = AddWindow<DailyRewardPopUp>(canvas);
    GameObject& panel = Kit::AddPanel(*calendar.tab, "Daily reward", {1460, 900}, Ribbon::Red);
    panel.SetLocalPosition({0, -55});
    for (int i = 0; i < kSmallDays; ++i) {
        const int column = i % kColumns, row = i / kColumns;
        // For i = 4, column 1 and row 1 give {-510 + 300, 200 - 285} = {-210, -85}.
        const Vec2 at = kFirstDay + kPitch * Vec2{float(column), float(row)};
        calendar.listRewardObjects.emplace_back(AddDay(panel, i + 1, {at, kDaySize}, 0.6f));
    }
    // Centred between the two rows at y = 57.5 and 268 + 285 = 553 high, so its edges line up with
    // the top of the first row and the bottom of the second.
    const Place last{{450, kFirstDay.y + kPitch.y / 2}, {400, kDaySize.y - kPitch.y}};
    calendar.listRewardObjects.emplace_back(AddDay(panel, kSmallDays + 1, last, 1.25f));

    const Place foot{{0, -312}, {440, 130}};
    // Both buttons share one place and start hidden; the calendar decides which to show.
    calendar.buttonOn = Hidden(
        Kit::AddButton(panel, Hue::Green, {}, "Claim", foot).Bind<&DailyRewardPopUp::Reward>(calendar));
    calendar.buttonOff = Hidden(Ui::AddImage(panel, Kit::Slab(Hue::Grey), foot));
    Kit::AddLabel(*calendar.buttonOff, "Claimed", 54, {.at = {0, 7}});
    Kit::AddCloseButton(panel).Bind<&DailyRewardPopUp::Exit>(calendar);
    calendar.popupCollect = BuildDailyBox(canvas);
    return calendar;
}
