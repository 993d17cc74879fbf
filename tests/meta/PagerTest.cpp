/*
 * Tests a vertical pager and the centring of an item in a scroll view, on a small scene built by
 * hand instead of the game's screens. The constructor completes the pager's settings before the
 * first Step, and each test then feeds raw touches or calls the extension directly. ExpectPage
 * compares the content's position, the dots and the next button, which have to change together.
 */
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "meta/pager/ScrollRectExtension.h"
#include "meta/pager/ScrollRectSc.h"
#include "support/EngineTest.h"

/// Three pages, one under another, in a view of 600 by 300.
class PagerTest : public EngineTest {
protected:
    PagerTest() {
        view.content = Ui::AddGroup(object, "Pages").Get<RectTransform>();
        pager.pageSelectionIcons = Ui::AddGroup(canvas, "Dots");
        pager.selectedPage = "ui/frames/markOn";
        pager.unselectedPage = "ui/frames/markOff";
        for (int i = 0; i < 3; ++i) {
            Ui::AddImage(view.content->Object(), {}).takesTouches = true;
            Ui::AddImage(*pager.pageSelectionIcons, pager.unselectedPage);
        }
        pager.nextButton = Ui::AddButton(canvas, {}, {{800, 0}, {100, 100}}).Object();
        pager.startingPage = 1;
        Step();
    }

    void PullUp(float pixels, int ticks) {
        const Vec2 from{640, 360}, to{640, 360 - pixels};
        Input::FeedTouch(0, TouchPhase::Down, from);
        // The whole distance is covered in one move, and the ticks are how long the finger then
        // stays down. That alone separates a swipe from a slow drag.
        Input::FeedTouch(0, TouchPhase::Move, to);
        Step(ticks);
        Input::FeedTouch(0, TouchPhase::Up, to);
        Step(90);
    }
    void ExpectPage(size_t page) const {
        // Page 0 rests at -300, page 1 at 0 and page 2 at 300.
        EXPECT_EQ(view.content->AnchoredPosition(), (Vec2{0, 300 * float(page) - 300}));
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(pager.pageSelectionIcons->Children()[i]->Get<Image>()->picture == pager.selectedPage,
                      i == page);
        EXPECT_EQ(pager.nextButton->ActiveSelf(), page < 2);
    }

    // These are initialised from top to bottom, each from the one above, so their order has to
    // stay.
    GameObject& canvas = Ui::AddCanvas(Root(), "Canvas", 0);
    GameObject& object = Ui::AddGroup(canvas, "View", {.size = {600, 300}});
    ScrollView& view = object.Add<ScrollView>();
    ScrollRectSc& pager = object.Add<ScrollRectSc>();
};

TEST_F(PagerTest, ASwipeTurnsAPageAndASlowDragGoesToTheNearest) {
    ExpectPage(1);
    PullUp(80, 40);
    ExpectPage(1);
    PullUp(80, 3);
    ExpectPage(2);
    // A slow drag may pass over a page: this one goes from 2 to 0.
    PullUp(-330, 40);
    ExpectPage(0);
    // Switching the view off and on returns it to its starting page.
    object.SetActive(false);
    object.SetActive(true);
    ExpectPage(1);
}

TEST_F(PagerTest, AnItemIsCentredAsFarAsTheEndsAllow) {
    const RectTransform& item = *Ui::AddGroup(view.content->Object(), "Item").Get<RectTransform>();
    // An item at 120 is centred by scrolling to -120. One at -440 would need 440, but the content
    // ends at 300. The item's x of 50 must not move the content sideways.
    for (const auto& [y, scrolled] : {std::pair{120.f, -120.f}, std::pair{-440.f, 300.f}}) {
        item.Object().SetLocalPosition({50, y});
        ScrollRectExtension::CenterOnItem(view, item);
        EXPECT_NEAR(Distance(view.content->AnchoredPosition(), {0, scrolled}), 0, 0.01f);
    }
}
