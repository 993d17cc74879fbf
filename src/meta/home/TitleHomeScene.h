// The home screen's blinking call to play.
#pragma once

#include "engine/ui/Graphic.h"

class TitleHomeScene : public Component {
public:
    static inline Ref<TitleHomeScene> Instance;

    float speed = 0.45f;  ///< Seconds of pause before each fade.
    float scaleUp = 1.5f;

    /// Ends the blink: it grows and fades, and then calls back.
    void Hide(Callback<> callback);

private:
    void Awake() override { Instance = this; }
    void Start() override;
    Routine Blink() const;

    Ref<Graphic> image;
};
