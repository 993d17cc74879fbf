// A control in the layout editor, which a finger drags about on its own side of the screen.
#pragma once

#include "engine/ui/PointerListener.h"
#include "engine/ui/RectTransform.h"

class ButtonUI : public Component, public PointerListener, public DragListener {
public:
    enum class Sort { Left = 1, Right, Jump, Attack };

    Sort sort = Sort::Left;
    Ref<RectTransform> rect;
    Ref<ButtonUI> partner;  ///< The other one on its side.

    /// Where its anchored position may be.
    Rect Box() const;
    void ReadFromLayout() const { rect->SetAnchoredPosition(InLayout()); }
    void WriteToLayout() const { InLayout() = rect->AnchoredPosition(); }

private:
    void OnEnable() override { ReadFromLayout(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    /// Steps off its partner.
    void OnPointerUp(const PointerEvent& event) override;
    Vec2& InLayout() const;
};
