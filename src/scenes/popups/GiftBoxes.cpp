/*
 * Assembles gift windows from shared layers. BuildBox lays down the rays, the rig, the prize
 * group, the title and the OK button. A plain box then gets one visible prize slot, whose view is
 * handed back for the caller to keep, while a reward box gets hidden slots and a pair of video
 * buttons, all stored in the box itself.
 */
#include "scenes/popups/GiftBoxes.h"

#include "scenes/popups/WindowParts.h"

namespace {

// A box is not scaled to the screen, so it keeps within the 864 units of a 20:9 one.
constexpr Vec2 kTitle{0, 340}, kPrize{0, 110};
// The button is 130 high, so its lower edge is at -345 - 65 = -410, inside the lower limit of
// -432.
constexpr float kButtonRow = -345;
constexpr Vec2 kButtonSize{320, 130};

// Gives back the OK button, already bound to Exit. Reward boxes keep it as their close button;
// plain boxes drop it.
Button& BuildBox(GiftBox& box, std::string title) {
    box.gift = Ui::AddGroup(*box.tab, "Gift");
    Kit::AddRays(*box.gift, {0, 40}, 1.4f);
    box.skeletonDisplay = AddRig(*box.gift, "gift", {0, -250}, 0.9f);
    box.prize = Ui::AddGroup(*box.gift, "Prize");
    Kit::AddRibbon(*box.gift, std::move(title), Ribbon::Gold, kTitle, 820);
    return Kit::AddButton(*box.tab, Hue::Green, {}, "OK", {{0, kButtonRow}, kButtonSize})
        .Bind<&GiftBox::Exit>(box);
}

PrizeView AddPrize(GameObject& slot) {
    return {AddRewardIcons(slot, {0, 45}), Kit::AddLabel(slot, {}, 84, {{0, -100}, {300, 100}})};
}

void FillRewardBox(RewardBox& box, std::string title, int slots) {
    box.close = BuildBox(box, std::move(title)).Object();
    for (int i = 0; i < slots; ++i) {
        // Every slot is built at the same spot, so three of them lie on one another until they are
        // moved.
        GameObject& slot = AddHidden(*box.prize, "Slot", {.at = kPrize});
        const PrizeView view = AddPrize(slot);
        box.slots.push_back({slot, view.icons, view.amount});
    }
    const Place video{{-RewardBox::kButtonSpread, kButtonRow}, kButtonSize};
    // The live and the spent button share one place, so that either can stand in for the other.
    box.videoOn = AddVideoButton(*box.tab, "x2", video).Bind<&RewardBox::Video>(box).Object();
    box.videoOff = AddSpentVideoButton(*box.tab, "x2", video);
}

template <class Box>
Box& BuildRewardBox(GameObject& canvas, std::string title, int slots) {
    Box& box = AddWindow<Box>(canvas);
    FillRewardBox(box, std::move(title), slots);
    return box;
}

}  // namespace

PrizeView BuildPlainBox(GiftBox& box, std::string title) {
    BuildBox(box, std::move(title));
    return AddPrize(Ui::AddGroup(*box.prize, "Slot", {.at = kPrize}));
}

PopupCollectedReward& BuildDailyBox(GameObject& canvas) {
    return BuildRewardBox<PopupCollectedReward>(canvas, "Today's gift", 1);
}

SpinGiftPopUp& BuildSpinBox(GameObject& canvas) {
    auto& box = BuildRewardBox<SpinGiftPopUp>(canvas, "You won!", 1);
    // A sibling of the gift group, not its child, so it can be shown while the gift is switched
    // off.
    box.fail = AddHidden(*box.tab, "Fail");
    Kit::AddRibbon(*box.fail, "No luck", Ribbon::Purple, kTitle, 820);
    Kit::AddPicture(*box.fail, "windows/bramble/sad", {0, 60});
    Kit::AddLabel(*box.fail, "Better luck next spin!", 60, {{0, -190}, {900, 80}});
    return box;
}

AchievementRewardCollectedPopup& BuildAchievementBox(GameObject& canvas) {
    return BuildRewardBox<AchievementRewardCollectedPopup>(canvas, "Mission done!", 3);
}

ChestGiftPopup& BuildChestBox(GameObject& canvas) {
    return BuildRewardBox<ChestGiftPopup>(canvas, "Treasure!", 3);
}
