/*
 * Pages glide one at a time, and only the current page and its neighbours stay on. A finished drag
 * or an arrow tap picks a target, then turns the page either through a callback given to
 * LoadingMap or directly with MoveTo. MoveTo starts the glide, which Update carries on with Glide
 * while lerp is set. Once Glide returns true, the listener hears of the page before the set of
 * active pages is shifted. All of these steps share currentPage, and the arrows are refreshed from
 * it whenever a page is switched.
 */
#include "meta/pager/ScrollSnapRect.h"

#include <fmt/format.h>

#include "core/kit/Debug.h"
#include "core/progress/Database.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/camera/Screen.h"
#include "engine/tween/Tweens.h"
#include "meta/map/LevelManager.h"
#include "meta/map/LoadingMap.h"
#include "services/analytics/ProjectFirebase.h"

namespace {

void ShowArrow(Ref<GameObject> arrow, bool shown) {
    constexpr float kFadeSeconds = 0.3f;
    if (!arrow || arrow->ActiveSelf() == shown) return;
    arrow->SetActive(true);
    const Tween fade = Tweens::Fade(*arrow->Get<Image>(), shown ? 1 : 0, kFadeSeconds);
    // The arrow has to stay active while it fades out, so switching it off waits for the end of
    // the tween.
    if (!shown) fade.OnComplete({arrow.Get(), [arrow] { arrow->SetActive(false); }});
}

}  // namespace

void ScrollSnapRect::Awake() {
    // Equal flags mean that both directions are on or both are off, so neither one is singled out.
    if (View().horizontal == View().vertical)
        Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    startingPage = Database::Instance->mapPlaying;
    SetPagePositions({Screen::kCanvasWidth, ViewSize().y});
    const Vec2 whole = View().content->size;
    DEBUG::Log("_container", fmt::format("width = {} horizontal = {} size = {} x {}", Screen::kCanvasWidth,
                                         View().horizontal, whole.x, whole.y));
    if (nextButton) nextButton->Get<Button>()->Bind<&ScrollSnapRect::OnNextClick>(*this);
    if (prevButton) prevButton->Get<Button>()->Bind<&ScrollSnapRect::OnPreviousClick>(*this);
    SetActivePage(currentPage, true);
    ActiveNearbyPage();
}

void ScrollSnapRect::Update() {
    // Glide runs only while a move is under way, and the steps below wait until it returns true.
    if (!lerp || !Glide()) return;
    ShowItemLevelPageCurrent();
    DeActivePreNextPage();
    ActiveNearbyPage();
}

void ScrollSnapRect::ShowItemLevelPageCurrent() {
    DEBUG::Log(Object().name, fmt::format("page = {} oldPage = {}", currentPage, oldPage));
    // The exchange stores the current page and yields the one reported before. With oldPage 2 and
    // currentPage 3 this is true, and a second report of page 3 gives false. The initial -1 makes
    // the first report count as a change.
    const bool isPageChanged = std::exchange(oldPage, currentPage) != currentPage;
    if (onScollSnapRect) onScollSnapRect->OnChangePageCompleted(*Pages()[size_t(currentPage)], isPageChanged);
}

void ScrollSnapRect::OnDrag(const PointerEvent&) {
    if (onScollSnapRect) onScollSnapRect->OnDrag(DragDistance());
}

void ScrollSnapRect::OnEndDrag(const PointerEvent&) {
    const float distance = DragDistance();
    const int nearest = GetNearestPage();
    DEBUG::Log(Object().name,
               fmt::format("difference = {} swipe = {} nearest = {}", distance, IsSwipe(), nearest));
    // A swipe turns one page, and so does a slower drag past kClosingDrag that still ends nearest
    // to the current page. Any other drag glides to the nearest page without the curtains, which
    // may mean back to where it began.
    if (IsSwipe() || (nearest == currentPage && std::abs(distance) > LoadingMap::kClosingDrag)) {
        TurnBehindCurtains(distance > 0);
    } else {
        MoveTo(nearest);
    }
    if (onScollSnapRect) onScollSnapRect->OnEndDrag();
}

void ScrollSnapRect::OnNextClick() {
    OnArrowClick(NameEventFirebase::CLICK_BUTTON_NEXT_THEMES, true);
}

void ScrollSnapRect::OnPreviousClick() {
    OnArrowClick(NameEventFirebase::CLICK_BUTTON_BACK_THEMES, false);
}

void ScrollSnapRect::OnArrowClick(std::string_view event, bool onward) {
    // Taps during a glide are dropped before anything is logged or played.
    if (lerp) return;
    Log::Info(fmt::format("Send Event {}", event));
    SendLogEvent(event);
    PlaySound(&SoundManager::ButtonClick);
    TurnBehindCurtains(onward);
}

void ScrollSnapRect::TurnBehindCurtains(bool onward) {
    // Only the method is handed over. The target is worked out from currentPage when the callback
    // runs, not when the arrow was tapped.
    LoadingMap::Instance->AnimShow(
        {this, onward ? &ScrollSnapRect::NextScreen : &ScrollSnapRect::PreviousScreen});
}

void ScrollSnapRect::MoveTo(int index) {
    LerpToPage(index);
    // Quick taps on an arrow go further than the neighbours, which are on already.
    Pages()[size_t(currentPage)]->SetActive(true);
}

// An index outside the pages is ignored, so callers may pass currentPage plus or minus two at
// either end. That early return skips the arrows too.
void ScrollSnapRect::SetActivePage(int index, bool isActive) const {
    if (index < 0 || index > LastPage()) return;
    GameObject& page = *Pages()[size_t(index)];
    // The level items are hidden whether the page goes on or off. The page needs at least one
    // child here, because front() is undefined on an empty list.
    if (const auto* levels = page.Children().front()->Get<LevelManager>()) levels->HideAllItemLevel();
    page.SetActive(isActive);
    Log::Info(fmt::format("SetActivePage = {}", index));
    // The arrows follow currentPage, not the index being switched: none to go back on the first
    // page, none to go on at the last.
    ShowArrow(prevButton, currentPage != 0);
    ShowArrow(nextButton, currentPage != LastPage());
}

void ScrollSnapRect::ActiveNearbyPage() const {
    for (const int side : {-1, 1}) SetActivePage(currentPage + side, true);
}

// A step of one page leaves just one stale page, two away. Going from 3 to 4 switches off 2, and
// ActiveNearbyPage then switches on 5.
void ScrollSnapRect::DeActivePreNextPage() const {
    for (const int side : {-2, 2}) SetActivePage(currentPage + side, false);
}

void ScrollSnapRect::RemoveIconPageSelection() {
    if (!pageSelectionIcons) return;
    const auto dots = pageSelectionIcons->Children();
    const auto remove = [](GameObject& dot) {
        dot.SetParent(nullptr);  // It must not count for the rest of this tick.
        dot.Destroy();
    };
    if (dots.empty()) return;
    // Decided before a dot is removed. Five dots become four and the arrows stay; two dots become
    // none and the arrows are destroyed.
    const bool lastPair = dots.size() == 2;
    remove(*dots.front());
    for (const GameObject* dot : pageSelectionIcons->Children()) dot->Get<Image>()->picture = unselectedPage;
    if (!lastPair) return;
    remove(*pageSelectionIcons->Children().front());
    for (const Ref<GameObject>& arrow : {prevButton, nextButton}) {
        if (arrow) arrow->Destroy();
    }
}
