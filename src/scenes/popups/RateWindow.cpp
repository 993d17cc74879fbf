/*
 * Builds a window whose two buttons either leave it or go on to rate the game.
 */
#include "scenes/popups/RateWindow.h"

#include "scenes/popups/WindowParts.h"

PopupRate& BuildRatePrompt(GameObject& canvas) {
    auto& prompt = AddWindow<PopupRate>(canvas);
    GameObject& panel = Kit::AddPanel(*prompt.tab, "Having fun?", {1200, 720});
    panel.SetLocalPosition({0, -60});
    Kit::AddPicture(panel, "windows/bramble/wave", {-340, 70});
    // The stars form a shallow arch: i = 0 is at 180, 175, while i = 2 is at 416 and 28 lower, at
    // 147.
    for (int i = -2; i <= 2; ++i)
        Kit::AddPicture(panel, Kit::Item("star"), {180 + 118 * float(i), 175 - 7 * float(i * i)}, 1.15f);
    Kit::AddProse(panel, "A kind word in the store helps others find Bramble.", 48, {{180, -10}, {660, 190}});
    Kit::AddButton(panel, Hue::Blue, {}, "Later", {{-210, -210}, {360, 130}}).Bind<&PopupRate::Exit>(prompt);
    Kit::AddButton(panel, Hue::Green, Kit::Sign("star"), "Rate", {{210, -210}, {360, 130}})
        .Bind<&PopupRate::Rate>(prompt);
    return prompt;
}
