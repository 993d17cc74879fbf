/*
 * Works out where the content must stand to show each page, and moves it there at once or by
 * gliding. `SetPagePositions` must run first: until then the position list is empty and page moves
 * do nothing. A drag records its start, from which distance and swipe are judged.
 */
#include "meta/pager/Pager.h"

#include "engine/base/Time.h"

void Pager::SetPagePositions(Vec2 pageSize) {
    // A view that scrolls both ways, or neither, counts as horizontal.
    horizontal = View().horizontal || !View().vertical;
    const int page = fastSwipeThresholdMaxLimit = int(horizontal ? pageSize.x : pageSize.y);
    const int whole = page * int(Pages().size());
    View().content->size = horizontal ? Vec2{float(whole), 0} : Vec2{0, float(whole)};

    const Vec2 onward = horizontal ? Vec2{1, 0} : Vec2{0, -1};
    // Three pages of 400 lie at -400, 0 and 400 around the content's centre.
    int offset = page / 2 - whole / 2;
    for (const GameObject* each : Pages()) {
        each->Get<RectTransform>()->SetAnchoredPosition(onward * float(offset));
        // The content moves against the page: to show the one at -400 it stands at 400.
        pagePositions.push_back(onward * float(-offset));
        offset += page;
    }
    SetPage(startingPage);
}

void Pager::SetPage(int index) {
    if (pagePositions.empty()) return;
    SetCurrentPage(index);
    View().content->SetAnchoredPosition(pagePositions[size_t(currentPage)]);
}

void Pager::LerpToPage(int index) {
    if (pagePositions.empty()) return;
    SetCurrentPage(index);
    lerp = true;
}

int Pager::GetNearestPage() const {
    const auto nearest = std::ranges::min_element(
        pagePositions, {}, [this](Vec2 position) { return Distance(position, ContentPosition()); });
    return pagePositions.empty() ? currentPage : int(nearest - pagePositions.begin());
}

// Needs a filled position list; `lerp` is set only when there is one.
bool Pager::Glide() {
    constexpr float kSnapDistance = 0.5f;
    const Vec2 lerpTo = pagePositions[size_t(currentPage)];
    // At a rate of 10, a frame of 0.02 s covers a fifth of the remaining way. The cap keeps a long
    // frame from overshooting.
    const Vec2 next = Lerp(ContentPosition(), lerpTo, std::min(decelerationRate * Time::Delta(), 1.f));
    lerp = Distance(next, lerpTo) >= kSnapDistance;
    View().content->SetAnchoredPosition(lerp ? next : lerpTo);
    if (!lerp) View().velocity = {};
    return !lerp;
}

// A drag's first step comes in the same tick.
void Pager::OnBeginDrag(const PointerEvent&) {
    lerp = false;
    timeStamp = Time::Now(Clock::Real);
    startPosition = ContentPosition();
}

float Pager::DragDistance() const {
    const Vec2 moved = ContentPosition() - startPosition;
    // The next page lies to the right or below, so the content goes left or up to reach it.
    return horizontal ? -moved.x : moved.y;
}

bool Pager::IsSwipe() const {
    const float distance = std::abs(DragDistance());
    // With pages of 400, 250 in 0.2 s is a swipe, while 400 is not.
    return !Time::Reached(timeStamp + fastSwipeThresholdTime, Clock::Real) &&
           distance > float(fastSwipeThresholdDistance) && distance < float(fastSwipeThresholdMaxLimit);
}
