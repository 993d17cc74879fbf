/*
 * Settles the view on a page after each drag and keeps the dots and arrows in step. `Start` lays
 * out the pages before it matches dots to them, and `Update` works only while a glide is under
 * way.
 */
#include "meta/pager/ScrollRectSc.h"

void ScrollRectSc::Start() {
    SetPagePositions(ViewSize());
    // Dots need both pictures and one dot per page; otherwise the list stays empty and
    // `SetPageSelection` does nothing.
    if (unselectedPage && selectedPage && pageSelectionIcons &&
        pageSelectionIcons->Children().size() == Pages().size()) {
        for (const GameObject* dot : pageSelectionIcons->Children())
            pageSelectionImages.emplace_back(dot->Get<Image>());
    }
    SetPageSelection(currentPage);
    if (nextButton) nextButton->Get<Button>()->Bind<&ScrollRectSc::NextScreen>(*this);
    if (prevButton) prevButton->Get<Button>()->Bind<&ScrollRectSc::PreviousScreen>(*this);
}

// Before the start there are neither pages nor dots, and this does nothing.
void ScrollRectSc::OnEnable() {
    SetPage(startingPage);
    SetPageSelection(currentPage);
}

void ScrollRectSc::Update() {
    if (!lerp) return;
    Glide();
    // The dot changes as soon as the content is nearer to the new page, before the glide ends.
    SetPageSelection(GetNearestPage());
}

void ScrollRectSc::OnEndDrag(const PointerEvent&) {
    // A swipe past the first or last page is clamped and glides back.
    LerpToPage(IsSwipe() ? currentPage + (DragDistance() > 0 ? 1 : -1) : GetNearestPage());
}

void ScrollRectSc::SetPageSelection(int index) {
    if (pageSelectionImages.empty() || index == previousPageSelectionIndex) return;
    // A negative previous index means that no dot has been lit yet.
    if (const int previous = std::exchange(previousPageSelectionIndex, index); previous >= 0)
        pageSelectionImages[size_t(previous)]->picture = unselectedPage;
    pageSelectionImages[size_t(index)]->picture = selectedPage;
    if (prevButton) prevButton->SetActive(index != 0);
    if (nextButton) nextButton->SetActive(index != LastPage());
}
