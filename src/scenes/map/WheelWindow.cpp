// The lucky wheel, with its button on a panel beside it.
#include "scenes/map/MapWindows.h"
#include "scenes/popups/GiftBoxes.h"
#include "scenes/popups/WindowParts.h"

namespace {

constexpr Vec2 kHub{-370, -10};
// Relative to the panel, whose centre is at x 260, so the button stands at x 390 in the window.
// The captions and the cheering picture reuse at.x to stay in one column with it.
constexpr Place kButton{{130, -185}, {480, 200}};

// Later children are drawn over earlier ones: frame, turning part, hub, pointer. The face and its
// segments hang under window.spin, so turning that group leaves the other three still.
void AddWheel(SpinPopUp& window) {
    GameObject& wheel = Ui::AddGroup(*window.tab, "Wheel", {.at = kHub});
    Kit::AddPicture(wheel, "wheel/wheel/frame", {});
    window.spin = Ui::AddGroup(wheel, "Spin");
    GameObject& face = Kit::AddPicture(*window.spin, "wheel/wheel/face", {}).Object();
    face.SetLocalRotation(SpinPopUp::kArtTurn);
    // The wheel turns to the left, so the segments follow one another to the right.
    for (size_t i = 0; i < SpinPopUp::kSegments; ++i) {
        GameObject& segment = Ui::AddGroup(face, "Segment");
        // i is unsigned, so the product becomes a float before it is negated. With segments of,
        // say, 45 degrees, i = 2 is turned by -90.
        segment.SetLocalRotation(-float(i * SpinPopUp::kSegmentDegrees));
        window.icons[i] = Ui::AddImage(segment, {}, {{0, 268}, {112, 112}});
        window.texts[i] = Kit::AddLabel(segment, {}, 54, {{0, 178}, {124, 64}});
    }
    window.sprites = {Kit::Item("coin"), Kit::Item("boomerang"), Kit::Item("life"), "wheel/wheel/blank"};
    Kit::AddPicture(wheel, "wheel/wheel/hub", {});
    window.kim = Kit::AddPicture(wheel, "wheel/wheel/pointer", {0, 420}).Object();
}

void AddSpinButton(SpinPopUp& window, GameObject& panel) {
    window.orange = Kit::Slab(Hue::Orange);
    window.black = Kit::Slab(Hue::Grey);
    window.blue = Kit::Slab(Hue::Blue);
    GameObject& button =
        Kit::AddPictureButton(panel, window.orange, kButton).Bind<&SpinPopUp::Spin>(window).Object();
    window.button = button.Get<Image>();
    window.text = Kit::AddLabel(button, {}, 60, {{0, 7}, {420, 160}});
    window.iconButton = Hidden(Kit::AddPicture(button, Kit::Sign("video"), {-165, 7}, 0.9f));
    // Has the button's slab and place but is tinted black and added after it, so once shown it
    // darkens the button and takes the touches meant for it.
    window.fogButton = Ui::AddImage(panel, window.blue, kButton);
    window.fogButton->color = kBlack.WithAlpha(0.45f);
    window.fogButton->takesTouches = true;
    window.fogFull = Hidden(*window.fogButton);

    // The captions share one place and start hidden; two shown at once would overprint.
    const auto caption = [&](std::string text) -> GameObject& {
        return Hidden(Kit::AddProse(panel, std::move(text), 46, {{kButton.at.x, -35}, {560, 70}}));
    };
    window.fontSpin = caption("Your free spin is ready!");
    window.fontSpinning = caption("Round and round...");
    window.fontCooldown = caption("Next free spin in");
}

}  // namespace

SpinPopUp& BuildWheel(GameObject& canvas) {
    auto& window = AddWindow<SpinPopUp>(canvas);
    GameObject& panel = Ui::AddImage(*window.tab, Kit::Frame("panel"), {{260, -20}, {1040, 760}}).Object();
    Kit::AddRibbon(panel, "Lucky spin", Ribbon::Purple, {100, 368}, 640);
    Kit::AddPicture(panel, "windows/bramble/cheer", {kButton.at.x, 150}, 0.78f);
    AddSpinButton(window, panel);
    Kit::AddCloseButton(panel).Bind<&SpinPopUp::Exit>(window);
    // Comes after the panel because they overlap: icons reach 268 + 56 = 324 from the hub, to x
    // -46, while the panel begins at 260 - 520 = -260.
    AddWheel(window);
    window.popUpGift = BuildSpinBox(canvas);
    return window;
}
