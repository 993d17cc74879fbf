// Base of the components that make the scroll view on their object come to rest on whole pages.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

/// The pages are the children of the view's content. Add it after the scroll view, so that it hears of each
/// step of a drag when the content has moved.
class Pager : public Component, public DragListener {
public:
    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;   ///< A swipe is over sooner than this,
    int fastSwipeThresholdDistance = 100;  ///< and goes further than this, but less than a page.
    float decelerationRate = 10;
    Ref<GameObject> prevButton, nextButton;  ///< Optional; each has a button and an image.
    Picture unselectedPage, selectedPage;
    Ref<GameObject> pageSelectionIcons;  ///< Optional; its children are the page dots.

    int CurrentPage() const { return currentPage; }
    /// Within the pages; the content does not move.
    void SetCurrentPage(int index) { currentPage = std::clamp(index, 0, std::max(LastPage(), 0)); }

protected:
    /// Lays the pages out, that far apart along the view's direction, and shows `startingPage`.
    void SetPagePositions(Vec2 pageSize);
    /// Both keep the index within the pages.
    void SetPage(int index);
    void LerpToPage(int index);
    int GetNearestPage() const;
    /// Goes one frame's way towards the target page; true on arrival.
    bool Glide();

    /// How far the drag has taken the content towards the next page.
    float DragDistance() const;
    bool IsSwipe() const;

    ScrollView& View() const { return *Object().Get<ScrollView>(); }
    Vec2 ViewSize() const { return Object().Get<RectTransform>()->size; }
    std::span<GameObject* const> Pages() const { return View().content->Object().Children(); }
    int LastPage() const { return int(pagePositions.size()) - 1; }

    void OnBeginDrag(const PointerEvent&) override;

    int currentPage = 0;
    bool lerp = false;  ///< The content is on its way to `currentPage`.

private:
    Vec2 ContentPosition() const { return View().content->AnchoredPosition(); }

    bool horizontal = true;
    int fastSwipeThresholdMaxLimit = 0;
    std::vector<Vec2> pagePositions;  // Of the content, when it shows each page.
    double timeStamp = 0;
    Vec2 startPosition;
};
