/*
 * Builds a full-screen editor under the settings window, with a backdrop, a top bar of three
 * buttons and four draggable handles. The handles are stored in settings.rect in the order left,
 * right, jump, attack, and the pairing and the zones depend on that order. The editor's buttons
 * call the settings manager, which also holds the editor itself and the two slabs for the save
 * button.
 */
#include "scenes/popups/LayoutEditor.h"

#include "core/config/GameConfig.h"
#include "popups/settings/ButtonUI.h"
#include "scenes/level/HudBuilder.h"
#include "scenes/popups/WindowParts.h"

namespace {

constexpr Vec2 kControlSize{220, 220};

/// A control's side of the screen, lit as far as it can be dragged.
void AddZone(GameObject& zones, const ButtonUI& control) {
    // Grows the box by 110 - 6 = 104 on each side, as it is the whole control, not just its
    // centre, that has to fit in the lit zone.
    const Rect zone = control.Box().Grown(kControlSize.x / 2 - 6);
    // Uses the control's own anchor, so control.rect must be set before this runs.
    Ui::AddImage(zones, Kit::Frame("pill"), {zone.Centre(), zone.Size(), control.rect->anchor}).color =
        kWhite.WithAlpha(0.6f);
}

void AddControls(GameObject& editor, SettingManager& settings) {
    constexpr std::array kPictures{"hud/hud/left", "hud/hud/right", "hud/hud/jump", "hud/hud/attack"};
    // Made before the pad of handles, so the zones are drawn behind them.
    GameObject& zones = AddControlPad(editor);
    GameObject& pad = AddControlPad(editor);
    for (size_t i = 0; i < kPictures.size(); ++i) {
        Button& handle = Ui::AddButton(
            pad, {}, {.size = kControlSize, .anchor = i < 2 ? Anchor::kBottomLeft : Anchor::kBottomRight});
        handle.name = "ButtonUI.OnPointerDown";
        Ui::AddImage(handle.Object(), kPictures[i]);
        auto& control = handle.Object().Add<ButtonUI>();
        // Sorts count from 1 while the array counts from 0: left is 1 and attack is 4.
        control.sort = ButtonUI::Sort(i + 1);
        control.rect = handle.Object().Get<RectTransform>();
        settings.rect[i] = control;
    }
    // A second pass, since partners can be linked only once both exist. The pairs are 0 with 1 and
    // 2 with 3, and each pair gets one zone, taken from its first control.
    for (size_t first = 0; first < settings.rect.size(); first += 2) {
        settings.rect[first]->partner = settings.rect[first + 1];
        settings.rect[first + 1]->partner = settings.rect[first];
        AddZone(zones, *settings.rect[first]);
    }
}

}  // namespace

void BuildLayoutEditor(SettingManager& settings) {
    GameObject& editor = AddHidden(settings.Object(), "LayoutEditor");
    settings.panelButtonSetting = editor;
    // Opaque, or the level's own controls would show through as a second set.
    Ui::AddVeil(editor, Color::Hex(0x3f9468));
    // Never shrinks the backdrop: a ratio of 0.9 gives 1, and 1.2 gives 1.2. The height of each
    // band is scaled too, so that the bands keep fitting together.
    const float scale = std::max(1.f, GameConfig::ratio);
    for (const std::string layer : {"sky", "distance", "far", "middle", "near"}) {
        const Picture band = "forest/backdrop/" + layer;
        Kit::AddPicture(editor, band, {0, band->bounds.Centre().y * scale}, scale);
    }
    Ui::AddImage(editor, Kit::Frame("plank"), {{0, -70}, {2040, 220}, Anchor::kTop});
    Kit::AddLabel(editor, "Drag the buttons to suit your thumbs", 54,
                  {{530, -86}, {960, 80}, Anchor::kTopLeft}, Align::Left);
    // Hung from the top right corner, so x is negative: Save covers -485 to -185 and Default -855
    // to -505.
    const auto top = [](float x, float width) { return Place{{x, -86}, {width, 124}, Anchor::kTopRight}; };
    Kit::AddButton(editor, Hue::Blue, Kit::Sign("replay"), "Default", top(-680, 350))
        .Bind<&SettingManager::ButtonDefaultPosition>(settings);
    settings.btnSave = Kit::AddButton(editor, Hue::Grey, Kit::Sign("save"), "Save", top(-335, 300))
                           .Bind<&SettingManager::ButtonSavePosition>(settings)
                           .Object()
                           .Get<Image>();
    // The button is built grey to match the saved state, as nothing has been moved yet.
    settings.saved = Kit::Slab(Hue::Grey);
    settings.unSave = Kit::Slab(Hue::Green);
    Kit::AddRoundButton(editor, Hue::Red, Kit::Sign("close"), top(-96, 124))
        .Bind<&SettingManager::ButtonCancelSettingPosition>(settings);
    AddControls(editor, settings);
}
