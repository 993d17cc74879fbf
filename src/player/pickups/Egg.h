// An egg that hatches one of seven rewards at random.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/rig/Rig.h"
#include "engine/ui/Text.h"
#include "player/SensorTrigger.h"

class Egg : public SensorTrigger {
public:
    Ref<Rig> sklanm;
    Animation active;
    Ref<Sprite> gold, bumerang, health, alive, shoe, shield, magnet;  ///< Each on a hidden object.
    Ref<Text> textMesh;                                               ///< So is this.
    int goldcount = 100, bumerangcount = 5;
    Ref<Collider> col;

private:
    enum class Reward { Gold, Health, Alive, Bumerang, Shield, Magnet, Shoe };
    static constexpr int kRewards = int(Reward::Shoe) + 1;

    bool Accepts(const PlayerPlatformerController& player) const override;
    void OnReached(PlayerPlatformerController& player) override;
    void Grant(Reward reward, PlayerPlatformerController& player);
    Routine Active();

    Ref<Sprite> spriteRenderer;  ///< The icon of the reward that was drawn.
};
