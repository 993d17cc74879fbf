// Base of the gift boxes whose content a video doubles.
#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "meta/rewards/GiftBox.h"
#include "meta/rewards/Reward.h"

class RewardBox : public GiftBox {
public:
    struct Slot {
        Ref<GameObject> object;  ///< Pulses while its figure counts up.
        RewardIcons icon;
        Ref<Text> value;
    };

    /// The video and close buttons stand this far to either side of the middle.
    static constexpr float kButtonSpread = 185;

    std::vector<Slot> slots;
    Ref<GameObject> videoOn, videoOff, close;
    float timer = 1;  ///< Seconds that a usual count-up takes.

    void Video();

protected:
    /// No click event is sent when its name is empty.
    RewardBox(std::string_view clickEvent, std::string_view completedEvent)
        : clickEvent(clickEvent), completedEvent(completedEvent) {}

    /// Lays the content out, and offers the video unless there is none.
    void Fill(std::vector<Reward> rewards);
    void GrantContent() const;
    void Leaving() override;

private:
    void Double();
    Routine CountUp();
    Wait StepTime(const Reward& reward) const;
    size_t FilledSlots() const { return std::min(slots.size(), content.size()); }

    std::string_view clickEvent, completedEvent;
    std::vector<Reward> content;
    RoutineHandle routine;
};
