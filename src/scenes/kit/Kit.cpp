/*
 * Supplies the common interface parts as thin layers over Ui, adding picture paths, text styles
 * and proportions. The parts build on one another: slab, round and close buttons all go through
 * AddPictureButton, and a panel makes its ribbon, which makes its label. Buttons and counters read
 * their size back from the finished object, because a place may leave it open.
 */
#include "scenes/kit/Kit.h"

#include <array>

#include <fmt/format.h>

#include "core/effects/EffectUI.h"
#include "popups/effects/Turntable.h"

namespace {

// Indexed by Hue, so the names must follow the order of that enum, and a new hue needs a name
// here. The ribbon names follow Ribbon in the same way.
constexpr std::array kHueNames{"green", "orange", "teal", "blue", "red", "purple", "grey"};
constexpr std::array kRibbonNames{"ribbonTeal", "ribbonRed", "ribbonGold", "ribbonPurple"};
constexpr float kFaceRise = 7;  // A button's face sits above its lip.

Vec2 SizeOf(const GameObject& object) {
    return object.Get<RectTransform>()->size;
}

void AddIcon(GameObject& button, Picture icon, float x, float height) {
    // The height decides the scale and the width follows: a picture 200 high that is asked for at
    // 100 is scaled by 0.5.
    Image& image = Kit::AddPicture(button, icon, {x, kFaceRise}, height / icon->bounds.Size().y);
    // The button must already carry an EffectUI, which AddPictureButton gives it.
    button.Get<EffectUI>()->effect = image.Object();
}

}  // namespace

Picture Kit::Sign(std::string_view name) {
    return fmt::format("ui/icons/{}", name);
}

Picture Kit::Item(std::string_view name) {
    return fmt::format("ui/items/{}", name);
}

Picture Kit::Frame(std::string_view name) {
    return fmt::format("ui/frames/{}", name);
}

Picture Kit::Slab(Hue hue) {
    return fmt::format("ui/buttons/{}", kHueNames[size_t(hue)]);
}

Image& Kit::AddPicture(GameObject& parent, Picture picture, Vec2 at, float scale) {
    return Ui::AddImage(parent, picture, {at, picture->bounds.Size() * scale});
}

Text& Kit::AddLabel(GameObject& parent, std::string text, float size, Place place, Align align) {
    return Ui::AddText(parent, std::move(text), {.size = size, .align = align}, place);
}

Text& Kit::AddProse(GameObject& parent, std::string text, float size, Place place, Align align) {
    const TextStyle style{.size = size, .align = align, .outlined = false, .wraps = true};
    Text& prose = Ui::AddText(parent, std::move(text), style, place);
    prose.color = kInk;
    return prose;
}

Button& Kit::AddPictureButton(GameObject& parent, Picture picture, Place place) {
    Button& button = Ui::AddButton(parent, picture, place);
    button.Object().Add<EffectUI>();
    return button;
}

Button& Kit::AddButton(GameObject& parent, Hue hue, Picture icon, std::string label, Place place) {
    constexpr float kMargin = 22;
    Button& button = AddPictureButton(parent, Slab(hue), place);
    const Vec2 size = SizeOf(button.Object());
    // Without an icon this is 0, which centres the label and gives it the icon's room.
    const float iconSize = icon ? std::min(size.y * 0.66f, 104.f) : 0;
    // Alone, the icon is centred; with a label it stands kMargin from the left edge. On a button
    // of 320 by 120 the icon is 79.2 high and its centre is at -98.4, so a square one begins at
    // -138, which is 22 inside the edge at -160. The label then runs from about -55 to 134.
    if (icon) AddIcon(button.Object(), icon, label.empty() ? 0 : (iconSize - size.x) / 2 + kMargin, iconSize);
    if (!label.empty()) {
        const Place rest{{iconSize / 2, kFaceRise}, {size.x - iconSize - 2 * kMargin - 8, size.y * 0.75f}};
        AddLabel(button.Object(), std::move(label), std::min(size.y * 0.42f, 60.f), rest).Object().name =
            "Label";
    }
    return button;
}

Button& Kit::AddRoundButton(GameObject& parent, Hue hue, Picture icon, Place place) {
    Button& button =
        AddPictureButton(parent, fmt::format("ui/buttons/{}Round", kHueNames[size_t(hue)]), place);
    AddIcon(button.Object(), icon, 0, SizeOf(button.Object()).y * 0.62f);
    return button;
}

Text& Kit::AddRibbon(GameObject& parent, std::string title, Ribbon ribbon, Vec2 at, float width) {
    Image& band = Ui::AddImage(parent, Frame(kRibbonNames[size_t(ribbon)]), {at, {width, 152}});
    return AddLabel(band.Object(), std::move(title), 68, {{0, 8}, {width - 180, 100}});
}

GameObject& Kit::AddPanel(GameObject& parent, std::string title, Vec2 size, Ribbon ribbon) {
    GameObject& panel = Ui::AddImage(parent, Frame("panel"), {{}, size}).Object();
    // The name is copied here because the next line moves the title away.
    panel.name = title;
    // A panel 1220 wide would allow 1000, so the ribbon stops at 820; one 900 wide gets 680.
    AddRibbon(panel, std::move(title), ribbon, {0, size.y / 2 - 12}, std::min(size.x - 220, 820.f));
    return panel;
}

Button& Kit::AddCloseButton(GameObject& panel) {
    return AddRoundButton(panel, Hue::Red, Sign("close"), {{-30, -30}, {124, 124}, Anchor::kTopRight});
}

Text& Kit::AddCounter(GameObject& parent, Picture icon, Place place) {
    GameObject& pill = Ui::AddImage(parent, Frame("pillWood"), place).Object();
    const Vec2 size = SizeOf(pill);
    // The icon is higher than the pill and juts out at the left. On a pill of 200 by 60 it is 81
    // high with its centre at -82, and the number begins at -40, just past a square icon's edge.
    AddPicture(pill, icon, {size.y * 0.3f - size.x / 2, 0}, size.y * 1.35f / icon->bounds.Size().y);
    return AddLabel(pill, "0", size.y * 0.64f, {{size.y * 0.35f, 0}, {size.x - size.y * 1.3f, size.y}});
}

Image& Kit::AddRays(GameObject& parent, Vec2 at, float scale) {
    Image& rays = AddPicture(parent, "ui/shine/rays", at, scale);
    rays.Object().Add<Turntable>();
    return rays;
}
