/*
 * Dresses a button from its level's record and turns a tap into the level pop-up. `AnimationShow`
 * keeps a pointer to the record, and `Choose` passes that pointer on through the database.
 */
#include "meta/map/ItemLevel.h"

#include "core/kit/MyTween.h"
#include "core/progress/Database.h"
#include "engine/tween/Tweens.h"
#include "meta/map/HUDMap.h"

namespace {
constexpr float kPopSeconds = 0.2f, kGuardSeconds = 0.5f;
constexpr float kPulseScale = 1.12f, kPulseSeconds = 0.5f;
}  // namespace

void ItemLevel::AnimationShow(ItemLevelModel& level) {
    itemLevelModel = &level;
    // A button without a label keeps its record but gets no look.
    if (!txtLevel) return;
    const bool levelCurrentPlay = level.isOpen && level.numberStar == ItemLevelModel::kNeverWon;
    Object().SetLocalScale(0);
    SetActive(true);
    // Indices start at 0, so index 0 reads "1".
    txtLevel->text = txtLevelDark->text = std::to_string(level.indexLevel + 1);
    iconOpen->SetActive(level.isOpen);
    txtLevel->SetActive(level.isOpen);
    iconClose->SetActive(!level.isOpen);
    txtLevelDark->SetActive(!level.isOpen);
    marker->SetActive(levelCurrentPlay);
    ShowStar(level.numberStar);
    const Tween pop = Tweens::Scale(Object(), 1, kPopSeconds);
    if (levelCurrentPlay) pop.OnComplete({this, &ItemLevel::Pulse});
}

void ItemLevel::Pulse() {
    // A page can be shown again, and a second endless pulse must not pile on the first.
    if (pulse) return;
    pulse = Tweens::Scale(*iconOpen, kPulseScale, kPulseSeconds)
                .SetEase(Ease::InOutSine)
                .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void ItemLevel::ShowStar(int numberStar) const {
    for (const Ref<Image>& star : stars) {
        // The count falls by one per star: 2 gives gold, gold, dark. Zero or less leaves them
        // dark.
        star->picture = numberStar-- > 0 ? goldStar : darkStar;
        star->SetActive(true);
    }
}

void ItemLevel::HideAllStar() const {
    for (const Ref<Image>& star : stars) star->SetActive(false);
}

void ItemLevel::OnItemOnClick() {
    // Taps within half a second of an accepted one are dropped.
    if (std::exchange(oneClick, true)) return;
    Invoke(kGuardSeconds, {this, [this] { oneClick = false; }});
    // The bounce comes back to the size it starts from, and the button may still be popping in.
    Object().SetLocalScale(1);
    MyTween::AninButtonClickScaleUpToDown(Object(), {this, &ItemLevel::Choose});
}

void ItemLevel::Choose() {
    // The selection must be set before the pop-up opens, as `ShowPopup` reads it.
    Database::Instance->itemLevelSelected = itemLevelModel;
    HUDMap::Instance->popupLevel->ShowPopup();
}
