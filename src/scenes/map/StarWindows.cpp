// The level pop-up, and what a locked chest has to say.
#include "scenes/map/MapWindows.h"
#include "scenes/popups/WindowParts.h"

namespace {

/// An empty star with a won one over it, which it gives.
GameObject& AddBestStar(GameObject& panel, float side) {
    // The middle star is larger, and stands at {0, 85}. The outer ones sit 35 lower at x = -225
    // and 225, tilted 14 degrees in opposite directions.
    const float scale = side == 0 ? 1.05f : 0.85f;
    GameObject& socket =
        Kit::AddPicture(panel, Kit::Item("starBigEmpty"), {225 * side, 85 - 35 * side * side}, scale)
            .Object();
    socket.SetLocalRotation(-14 * side);
    // As a child of the socket it takes over its place and tilt, and it can be switched off to
    // leave the empty star showing.
    return Kit::AddPicture(socket, Kit::Item("starBig"), {}, scale).Object();
}

}  // namespace

PopupLevel& BuildLevelPopup(GameObject& canvas) {
    constexpr Vec2 kSize{880, 640};
    auto& popup = AddHidden(canvas, "PopupLevel").Add<PopupLevel>();
    GameObject& panel = Ui::AddImage(popup.Object(), Kit::Frame("panel"), {{}, kSize}).Object();
    popup.myTransform = panel;
    // 640 / 2 - 12 = 308, which centres the ribbon just under the panel's top edge.
    popup.txtLevel = Kit::AddRibbon(panel, {}, Ribbon::Teal, {0, kSize.y / 2 - 12}, 640);
    popup.star1 = AddBestStar(panel, -1);
    popup.star2 = AddBestStar(panel, 0);
    popup.star3 = AddBestStar(panel, 1);
    Kit::AddButton(panel, Hue::Green, Kit::Sign("play"), "Play", {{0, -160}, {420, 150}})
        .Bind<&PopupLevel::OnPlayClick>(popup);
    Kit::AddCloseButton(panel).Bind<&PopupLevel::BtnClose>(popup);
    return popup;
}

PopupInfoStar& BuildStarInfo(GameObject& canvas) {
    auto& info = AddWindow<PopupInfoStar>(canvas);
    GameObject& panel = Kit::AddPanel(*info.tab, "Star chest", {1240, 640}, Ribbon::Gold);
    panel.SetLocalPosition({0, -60});
    // The rays go in before the chest so that they shine from behind it.
    Kit::AddRays(panel, {-330, -10}, 0.7f);
    AddRig(panel, "chest", {-330, -150}).Loop("locked");
    // Spans x from -95 to 525, which keeps the text to the right of the chest.
    info.txt = Kit::AddProse(panel, {}, 52, {{215, -15}, {620, 400}});
    Kit::AddCloseButton(panel).Bind<&PopupInfoStar::Exit>(info);
    return info;
}
