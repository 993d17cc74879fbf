// Shows a larger content through its own rectangle, clipped, and lets a finger drag it.
#pragma once

#include "engine/ui/PointerListener.h"
#include "engine/ui/RectTransform.h"

/// Whatever is under its object is drawn and touched only inside its rectangle. It runs on real time.
class ScrollView : public Component, public DragListener {
public:
    Ref<RectTransform> content;
    bool horizontal = false, vertical = true;
    bool inertia = true;
    bool unrestricted = false;  ///< The content can be dragged past its ends.
    Vec2 velocity;              ///< Canvas units a second.

    /// 0 to 1 on each axis; (0, 0) shows the content's bottom left.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

private:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDisable() override;
    void Update() override;
    /// Where the content's centre may be.
    Rect Range() const;
    void MoveContent(Vec2 shift);

    bool dragging = false;
    Vec2 dragged;  // In this tick.
};
