// A plain pager for any window: pages of its own size, with dots and arrows.
#pragma once

#include "meta/pager/Pager.h"

class ScrollRectSc : public Pager {
public:
    void NextScreen() { LerpToPage(currentPage + 1); }
    void PreviousScreen() { LerpToPage(currentPage - 1); }

private:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDrag(const PointerEvent&) override { SetPageSelection(GetNearestPage()); }
    void OnEndDrag(const PointerEvent&) override;
    void SetPageSelection(int index);

    std::vector<Ref<Image>> pageSelectionImages;  // Empty unless there is a dot for each page.
    int previousPageSelectionIndex = -1;
};
