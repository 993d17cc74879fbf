// The picture that the game opens on. It loads the home screen, and goes once that stands.
#pragma once

#include "engine/ui/Image.h"

class LoadingSplash : public Component {
public:
    /// Empty again once the splash has gone.
    static inline Ref<LoadingSplash> Instance;

    float speedSwitchScene = 0.5f;  ///< Seconds of each fade.
    Ref<Image> bgBlack;
    Ref<GameObject> bgLoading;

    void Hide();

private:
    void Awake() override;
    void Start() override;
    Routine Open();
    Routine Leave();
};
