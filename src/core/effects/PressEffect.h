// Base of the effects that show a button being held down.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerListener.h"

/// They run on real time, so that the buttons of the pause panel answer too.
class PressEffect : public Component, public PointerListener {
public:
    bool ignoreSound = false;

    /// The touch controls call these themselves, with an empty event. A second press does nothing, and
    /// neither does a release without a press.
    void OnPointerDown(const PointerEvent& = {}) override;
    void OnPointerUp(const PointerEvent& = {}) override;

protected:
    static constexpr float kSeconds = 0.1f;
    static constexpr float kPressedScale = 0.9f;

    virtual void Animate(bool pressed) = 0;

private:
    bool action = false;
};
