// A map's chest, which opens once, when the map has given enough stars.
#pragma once

#include "core/progress/TypeMap.h"
#include "engine/rig/Rig.h"
#include "meta/rewards/ChestData.h"

class Chest : public Component {
public:
    int targetStarOpenChest = 0;
    Animation idleAnim = "locked", deActiveAnim = "empty", openAnim = "open", openAbleAnim = "ready";
    TypeMap typeMap = TypeMap::NONE;
    ChestData gift;
    std::string startKey = "Chest_";
    Ref<Rig> skeletonDisplay;

    /// `star` is the map's total.
    void SetState(int star);
    void OnOpen();

private:
    void HandOver();
    enum class State { Locked, Openable, Opened };

    void Start() override { SetState(0); }
    std::string Key() const { return startKey + std::string(NameOf(typeMap)); }

    State state = State::Locked;
};
