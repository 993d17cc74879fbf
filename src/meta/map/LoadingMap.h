// The curtains behind which the map's pages turn.
#pragma once

#include <array>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class LoadingMap : public Component {
public:
    /// A drag of this length closes them.
    static constexpr float kClosingDrag = 320;

    static inline Ref<LoadingMap> Instance;

    Ref<RectTransform> left_1, left_2, right_1, right_2;  ///< Each is closed at its parent's centre.
    Ref<Image> bgAlpha;                                   ///< The dim behind them.

    /// Closes them.
    void AnimShow(Callback<> animShowCompleted);
    /// Opens them.
    void Hide(Callback<> hideDone);
    /// Closed, at once and silently.
    void Show() const;
    /// Follows a drag of that length, in either direction.
    void UpdatePosition(float difference);
    /// They stay where the drag left them, until the pager has settled.
    void OnEndDrag() {}

private:
    struct Panel {
        RectTransform& frame;
        float outward;  ///< -1 on the left, 1 on the right.
    };

    void Awake() override;
    void Start() override;
    std::array<Panel, 4> Panels() const;
    void SwitchPanels(bool on) const;
    /// Gives the last panel's move.
    Tween Slide(bool open) const;
    /// `share` is 0 just outside the screen, and 1 closed.
    void Place(float share) const;

    bool wanted = true;  // They are closing, closed or following a drag.
};
