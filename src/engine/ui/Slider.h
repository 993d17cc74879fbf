// A value from 0 to 1 that follows a finger across the object's rectangle.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerListener.h"

class Slider : public Component, public PointerListener, public DragListener {
public:
    Ref<GameObject> handle;  ///< Optional child that rides on the value.
    Ref<Image> fill;         ///< Optional.
    Callback<> onValueChanged;

    float Value() const { return value; }
    /// Without calling back.
    void SetValue(float value);

private:
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float value = 0;
};
