/*
 * Lays out two information pages, each a window with a panel and a bound close button. The help
 * page turns a table of lessons into a row of cards, so a change to the teaching text is a change
 * to the table. The about page is placed by hand and leaves its mail line empty, keeping it in the
 * page to be filled later.
 */
#include "scenes/popups/InfoPages.h"

#include "engine/outside/Device.h"
#include "scenes/popups/WindowParts.h"

namespace {

struct Lesson {
    // The picture is only the end of a name: "Run" loads windows/bramble/lessonRun. Each control
    // is likewise the last part of a hud/hud/ name.
    std::string title, picture, text;
    std::vector<std::string> controls;
    std::string keys;
};

void AddLesson(GameObject& panel, float x, const Lesson& lesson) {
    GameObject& card = Ui::AddImage(panel, Kit::Frame("card"), {{x, -18}, {320, 720}}).Object();
    Kit::AddLabel(card, lesson.title, 52, {{0, 308}, {280, 70}}).color = Kit::kGold;
    Kit::AddPicture(card, "windows/bramble/lesson" + lesson.picture, {0, 138});
    Kit::AddProse(card, lesson.text, 34, {{0, -66}, {284, 136}});
    // Centres the row whatever its length, in steps of 124. One control gives side 0 and x 0; two
    // give sides -1 and 1, so x -62 and 62. The size is unsigned, hence the cast before it is
    // subtracted.
    for (float side = 1 - float(lesson.controls.size()); const std::string& control : lesson.controls) {
        Kit::AddPicture(card, "ui/buttons/blueRound", {side * 62, -198}, 0.76f);
        Kit::AddPicture(card, "hud/hud/" + control, {side * 62, -198}, 0.5f);
        side += 2;
    }
    Ui::AddImage(card, Kit::Frame("well"), {{0, -298}, {280, 72}});
    Kit::AddProse(card, lesson.keys, 32, {{0, -300}, {264, 50}});
}

}  // namespace

HelpPopup& BuildHelpPage(GameObject& canvas) {
    const std::array<Lesson, 5> lessons{{
        {"Run", "Run", "Hold an arrow, or slide from one to the other.", {"left", "right"}, "Arrows or A, D"},
        {"Jump", "Jump", "Tap to jump. Under water, tap to swim.", {"jump"}, "Space"},
        {"Air jump",
         "AirJump",
         "Tap again in the air to go higher and farther.",
         {"jump", "jump"},
         "Space twice"},
        {"Stomp", "Stomp", "Land on a critter to beat it. Mind the spiky ones!", {"jump"}, "Space"},
        {"Throw", "Throw", "Tap to throw a boomerang. Hold for more.", {"attack"}, "X"},
    }};
    auto& page = AddWindow<HelpPopup>(canvas);
    GameObject& panel = Kit::AddPanel(*page.tab, "How to play", {1820, 920});
    panel.SetLocalPosition({0, -20});
    Kit::AddCloseButton(panel).Bind<&HelpPopup::Exit>(page);
    // Five cards stand at x -660, -330, 0, 330 and 660. Being 320 wide, they leave gaps of 10 and
    // end at 820, inside the panel's half width of 910. The 2 is the middle index, so it must
    // change with the number of lessons; without the cast, 0 - 2 would wrap round.
    for (size_t i = 0; i < lessons.size(); ++i) AddLesson(panel, 330 * (float(i) - 2), lessons[i]);
    return page;
}

AboutPopup& BuildAboutPage(GameObject& canvas) {
    auto& page = AddWindow<AboutPopup>(canvas);
    GameObject& panel = Kit::AddPanel(*page.tab, "About", {1300, 780});
    Kit::AddCloseButton(panel).Bind<&AboutPopup::Exit>(page);
    Kit::AddPicture(panel, "windows/bramble/cheer", {-380, 70});
    Kit::AddLabel(panel, "Bramblehop", 92, {{200, 215}, {720, 110}}).color = Kit::kGold;
    Kit::AddProse(panel, "Version " + Device::Current().AppVersion(), 38, {{200, 132}, {720, 56}});
    Kit::AddProse(panel, "Found a bug, or have an idea? We read every letter.", 44, {{200, 32}, {680, 120}});
    Ui::AddImage(panel, Kit::Frame("well"), {{200, -84}, {680, 80}});
    page.emailText = Kit::AddProse(panel, {}, 44, {{200, -86}, {640, 60}});
    Kit::AddButton(panel, Hue::Green, Kit::Sign("star"), "Rate", {{-240, -238}, {430, 130}})
        .Bind<&AboutPopup::Rate>(page);
    Kit::AddButton(panel, Hue::Blue, Kit::Sign("mail"), "Feedback", {{240, -238}, {430, 130}})
        .Bind<&AboutPopup::Feedback>(page);
    return page;
}
