// The settings panel of the map and the pause panel of a level, with the editor of the control layout.
#pragma once

#include "popups/ConfirmPopUp.h"
#include "popups/settings/AboutPopup.h"
#include "popups/settings/HelpPopup.h"

class ButtonUI;
class PopupShop;

/// Switching it on opens it. The editor's side is defined in SettingManagerLayout.cpp.
class SettingManager : public Popup {
public:
    static inline Ref<SettingManager> instance;

    Ref<ConfirmPopUp> panelConfirm;
    Ref<HelpPopup> panelHelp;
    Ref<AboutPopup> panelAbout;
    Ref<PopupShop> panelShop;

    Ref<GameObject> panelButtonSetting;  ///< The editor.
    std::array<Ref<ButtonUI>, 4> rect;   ///< Its buttons: left, right, jump, attack.
    Ref<Image> btnSave;
    Picture unSave, saved;

    void ButtonExit();
    void ButtonShop();
    void ButtonHelp();
    void ButtonAboutUs();
    void ButtonBackHome();
    void ButtonMainMenu();
    void ButtonRestart();

    void ButtonSettingPosition();
    void ButtonSavePosition();
    void ButtonDefaultPosition();
    void ButtonCancelSettingPosition();
    /// The save button shows whether a drag waits to be saved.
    void ChangingButton() const { btnSave->picture = unSave; }
    void SavedButton() const { btnSave->picture = saved; }

private:
    void Awake() override { instance = this; }
    void OnEnable() override;
    Routine Enter();
    Routine Leave();
    /// Leaves the screen to a window, which brings the panel back through that callback of its own.
    Routine HandOver(Popup& window, Callback<>& whenClosed);
    void OutShop();

    void CallbackHome();
    void CallbackMap();
    void CallbackRestart();
    static void Home();
    static void Map();
    static void Restart();

    void CancelSetting();
};
