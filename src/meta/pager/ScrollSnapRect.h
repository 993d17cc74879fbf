// The map's pager: it turns the pages behind the curtains, and keeps only those near the current one on.
#pragma once

#include "meta/pager/OnScollSnapRect.h"
#include "meta/pager/Pager.h"

class ScrollSnapRect : public Pager {
public:
    OnScollSnapRect* onScollSnapRect = nullptr;  ///< Optional; a component of the same object.

    /// Reports the current page to the listener, without moving.
    void ShowItemLevelPageCurrent();
    /// Takes the first dot away; with a single page left, the last dot and the arrows go too.
    void RemoveIconPageSelection();

    void NextScreen() { MoveTo(currentPage + 1); }
    void PreviousScreen() { MoveTo(currentPage - 1); }
    void OnNextClick();
    void OnPreviousClick();

private:
    void Awake() override;
    void Update() override;
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

    void OnArrowClick(std::string_view event, bool onward);
    void TurnBehindCurtains(bool onward);
    void MoveTo(int index);
    void SetActivePage(int index, bool isActive) const;
    void ActiveNearbyPage() const;
    void DeActivePreNextPage() const;

    /// The page last reported. A move that a drag cuts short reports nothing, so its page is still news.
    int oldPage = -1;
};
