// The creature that chases the hero through an endless wave. Its arrival starts play; its touch kills.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/rig/Rig.h"

class Death : public Component {
public:
    /// Its moods, from its own point of view: it wins when the hero dies.
    enum class State { idle, win, lose };

    static inline Ref<Death> instance;

    float speed = 0;
    Animation idle = "idle", win = "win", lose = "lose";
    Ref<AudioSource> audioSource;
    Ref<GameObject> targetTransform;  ///< A point of the view that it never falls too far behind.

    void GetStartCheckPoint(Vec2 get);
    void CheckPoint(Vec2 get);
    /// Back to its restart point, from which it slides in again.
    void ResetTransform();
    void CheckStatus(State get);
    void Shake();

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void StartShake() const;
    void ReadySlide();

    std::vector<Ref<Rig>> sklanm;  // One on each child.
    Vec2 defaultPos, pos;
    float target = 0;    // Where the opening slide ends.
    bool move = false;   // The slide is over, and the chase is on.
    bool check = false;  // It has killed since it last started.
};
