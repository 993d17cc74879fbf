/*
 * Builds the settings panel of the map and the pause panel of a level, both run by a
 * SettingManager. BuildPanel makes what they share: volume rows, the Controls choice, the layout
 * editor and the confirmation. Each public builder then adds its own three choices in columns 1 to
 * 3. The windows they open go on the canvas after the panel, so they are drawn in front of it.
 */
#include "scenes/popups/SettingsWindow.h"

#include "popups/settings/SettingButtonControl.h"
#include "scenes/popups/InfoPages.h"
#include "scenes/popups/LayoutEditor.h"
#include "scenes/popups/WindowParts.h"

namespace {

using Volumes = SettingButtonControl;

struct VolumeRow {
    Button& minus;
    Slider& slider;
    Button& plus;
};

VolumeRow AddVolumeRow(GameObject& panel, float y, std::string_view sign, std::string title,
                       Volumes::Marks& marks) {
    // The bar is one step wide for each loudness step, so a change to kLoudestStep widens it and
    // may push it under the round buttons.
    constexpr float kStepWidth = 92, kWidth = kStepWidth * DataPlayer::kLoudestStep;
    GameObject& row = Ui::AddImage(panel, Kit::Frame("well"), {{0, y}, {1160, 150}}).Object();
    Kit::AddPicture(row, Kit::Sign(sign), {-500, 0});
    Kit::AddProse(row, std::move(title), 54, {{-330, 0}, {210, 80}}, Align::Left);
    Image& bar = Ui::AddImage(row, {}, {{150, 0}, {kWidth, 130}});
    // The bar has no picture of its own; it is there to catch touches for the slider.
    bar.takesTouches = true;
    // Each mark stands where the slider's value rounds to its step.
    for (size_t i = 0; i < marks.size(); ++i) {
        // Marks grow to the right from a common foot 8 above the bar's edge: the first is 56 high
        // and centred at 69, 36, the second 70 high and centred at 161, 43.
        const float height = 56 + 14 * float(i);
        const Place place{
            {(float(i) + 0.75f) * kStepWidth, height / 2 + 8}, {68, height}, Anchor::kBottomLeft};
        Ui::AddImage(bar.Object(), Kit::Frame("markOff"), place);
        // The lit mark covers the dark one at the same place, and only the lit one is kept, to be
        // switched on and off with the volume.
        marks[i] = Ui::AddImage(bar.Object(), Kit::Frame("markOn"), place).Object();
    }
    const auto round = [&](std::string_view icon, float x) -> Button& {
        return Kit::AddRoundButton(row, Hue::Orange, Kit::Sign(icon), {{x, -2}, {118, 118}});
    };
    return {round("minus", -142), bar.Object().Add<Slider>(), round("plus", 490)};
}

void AddVolumes(GameObject& panel) {
    // One component on the panel serves both rows; each row fills its own marks and slider.
    auto& volumes = panel.Add<Volumes>();
    const VolumeRow sound = AddVolumeRow(panel, 205, "sound", "Sound", volumes.iconSound);
    sound.minus.Bind<&Volumes::ReduceSoundVolume>(volumes);
    sound.plus.Bind<&Volumes::IncreaseSoundVolume>(volumes);
    sound.slider.onValueChanged = {&volumes, &Volumes::SliderSoundVolume};
    volumes.sliderSound = sound.slider;
    const VolumeRow music = AddVolumeRow(panel, 35, "music", "Music", volumes.iconMusic);
    music.minus.Bind<&Volumes::ReduceMusicVolume>(volumes);
    music.plus.Bind<&Volumes::IncreaseMusicVolume>(volumes);
    music.slider.onValueChanged = {&volumes, &Volumes::SliderMusicVolume};
    volumes.sliderMusic = music.slider;
}

/// One of the four round buttons along the bottom, with its name under it.
Button& AddChoice(GameObject& panel, int column, Hue hue, std::string_view sign, std::string label) {
    // Columns 0 to 3 give x -405, -135, 135 and 405, centred on the panel.
    const float x = 270 * (float(column) - 1.5f);
    Kit::AddProse(panel, std::move(label), 46, {{x, -290}, {260, 64}});
    return Kit::AddRoundButton(panel, hue, Kit::Sign(sign), {{x, -166}, {170, 170}});
}

// Knows nothing of what is being confirmed; only the question differs between the panels.
ConfirmPopUp& BuildConfirmation(GameObject& canvas, std::string question) {
    auto& confirm = AddWindow<ConfirmPopUp>(canvas);
    GameObject& panel = Kit::AddPanel(*confirm.tab, "Are you sure?", {940, 520}, Ribbon::Red);
    Kit::AddProse(panel, std::move(question), 52, {{0, 70}, {780, 160}});
    Kit::AddButton(panel, Hue::Blue, {}, "No", {{-175, -108}, {300, 130}}).Bind<&ConfirmPopUp::No>(confirm);
    Kit::AddButton(panel, Hue::Red, {}, "Yes", {{175, -108}, {300, 130}}).Bind<&ConfirmPopUp::Yes>(confirm);
    return confirm;
}

/// What both panels have. Gives the sheet, for the other three choices.
GameObject& BuildPanel(SettingManager& settings, std::string title, std::string question) {
    GameObject& panel = Kit::AddPanel(*settings.tab, std::move(title), {1320, 800});
    Kit::AddCloseButton(panel).Bind<&SettingManager::ButtonExit>(settings);
    AddVolumes(panel);
    AddChoice(panel, 0, Hue::Blue, "pad", "Controls").Bind<&SettingManager::ButtonSettingPosition>(settings);
    // A child of the settings window, added after its tab, so it covers the panel.
    BuildLayoutEditor(settings);
    // Goes on the window's parent, which is the canvas: inside the window it would be switched off
    // along with it.
    settings.panelConfirm = BuildConfirmation(*settings.Object().Parent(), std::move(question));
    return panel;
}

}  // namespace

SettingManager& BuildSettingsPanel(GameObject& canvas) {
    auto& settings = AddWindow<SettingManager>(canvas);
    GameObject& panel = BuildPanel(settings, "Settings", "Go back to the title screen?");
    AddChoice(panel, 1, Hue::Green, "help", "Help").Bind<&SettingManager::ButtonHelp>(settings);
    AddChoice(panel, 2, Hue::Teal, "info", "About").Bind<&SettingManager::ButtonAboutUs>(settings);
    AddChoice(panel, 3, Hue::Red, "home", "Home").Bind<&SettingManager::ButtonBackHome>(settings);
    // These pages belong to the map's panel alone; the pause panel offers the shop and a replay in
    // their place.
    settings.panelHelp = BuildHelpPage(canvas);
    settings.panelAbout = BuildAboutPage(canvas);
    return settings;
}

SettingManager& BuildPausePanel(GameObject& canvas) {
    auto& pause = AddWindow<SettingManager>(canvas);
    // The question has to suit both Replay and Give up, as the panel has a single confirmation.
    GameObject& panel = BuildPanel(pause, "Paused", "The stars and checkpoints of this try will be lost.");
    AddChoice(panel, 1, Hue::Teal, "cart", "Shop").Bind<&SettingManager::ButtonShop>(pause);
    AddChoice(panel, 2, Hue::Orange, "replay", "Replay").Bind<&SettingManager::ButtonRestart>(pause);
    AddChoice(panel, 3, Hue::Red, "flag", "Give up").Bind<&SettingManager::ButtonMainMenu>(pause);
    return pause;
}
