/*
 * Builds three windows on one pattern: AddWindow makes the component, AddPanel draws a sheet on
 * its tab, and AddPlea and AddAnswer fill that sheet. The buttons are bound to the window they
 * stand in, and the window is returned so that the scene can keep it.
 */
#include "scenes/home/Prompts.h"

#include "core/config/GameConfig.h"
#include "scenes/popups/WindowParts.h"

namespace {

// Answers are 380 wide, so these two centres leave a gap of 80 between them.
constexpr float kLeft = -230, kRight = 230;

/// Bramble in that pose, beside the text that it gives.
Text& AddPlea(GameObject& panel, Picture pose, std::string text) {
    Kit::AddPicture(panel, pose, {-350, 60});
    // The text runs from -145 to 515 across, which clears the middle of the picture at -350 and
    // stays inside the narrowest panel here, whose edge is at 610.
    return Kit::AddProse(panel, std::move(text), 52, {{185, 70}, {660, 320}});
}

Button& AddAnswer(GameObject& panel, Hue hue, std::string label, float x) {
    return Kit::AddButton(panel, hue, {}, std::move(label), {{x, 150}, {380, 130}, Anchor::kBottom});
}

}  // namespace

PopupQuit& BuildQuitBox(GameObject& canvas) {
    auto& box = AddWindow<PopupQuit>(canvas);
    GameObject& panel = Kit::AddPanel(*box.tab, "Leaving already?", {1220, 720}, Ribbon::Red);
    panel.SetLocalPosition({0, -60});
    AddPlea(panel, "windows/bramble/sad", "Do you want to quit the game? Your progress is saved.");
    // No on the left, as in every other question.
    AddAnswer(panel, Hue::Red, "Yes", kRight).Bind<&PopupQuit::OnYesClick>(box);
    AddAnswer(panel, Hue::Green, "No", kLeft).Bind<&PopupQuit::OnNoClick>(box);
    return box;
}

PanelTermOfService& BuildTermsPanel(GameObject& canvas) {
    auto& terms = AddWindow<PanelTermOfService>(canvas);
    // Instance is read while the scene is being built, so the configuration must exist by then.
    terms.termsOfService = GameConfig::Instance->termsOfService;
    terms.privacyPolicy = GameConfig::Instance->privacyPolicy;
    GameObject& panel = Kit::AddPanel(*terms.tab, "Welcome!", {1400, 740});
    AddPlea(panel, "windows/bramble/wave",
            "Before we set off, please read and accept our terms of service and privacy policy.");
    // Three answers 400 apart leave gaps of 20 and reach 590 to either side, inside this panel's
    // half width of 700.
    AddAnswer(panel, Hue::Blue, "Terms", -400).Bind<&PanelTermOfService::TermsOfService>(terms);
    AddAnswer(panel, Hue::Blue, "Privacy", 0).Bind<&PanelTermOfService::PrivacyPolicy>(terms);
    AddAnswer(panel, Hue::Green, "Accept", 400).Bind<&PanelTermOfService::Accept>(terms);
    return terms;
}

MessagingPopup& BuildMessagePrompt(GameObject& canvas) {
    auto& prompt = AddWindow<MessagingPopup>(canvas);
    GameObject& panel = Kit::AddPanel(*prompt.tab, "Good news!", {1220, 720}, Ribbon::Gold);
    // The text starts empty; message keeps hold of it so that the words can be filled in later.
    prompt.message = AddPlea(panel, "windows/bramble/cheer", {});
    AddAnswer(panel, Hue::Blue, "Later", kLeft).Bind<&MessagingPopup::ButtonCancel>(prompt);
    AddAnswer(panel, Hue::Green, "Update", kRight).Bind<&MessagingPopup::ButtonUpdate>(prompt);
    return prompt;
}
