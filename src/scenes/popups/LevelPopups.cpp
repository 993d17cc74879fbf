/*
 * Stacks the level's windows on one new canvas and hands them to the controller. The order of the
 * calls is the order of drawing, so the shop, built after the pause panel and the continue offer,
 * opens in front of both.
 */
#include "scenes/popups/LevelPopups.h"

#include "core/DrawOrder.h"
#include "engine/ui/Ui.h"
#include "scenes/popups/RateWindow.h"
#include "scenes/popups/ResultWindows.h"
#include "scenes/popups/SettingsWindow.h"
#include "scenes/popups/ShopWindow.h"
#include "scenes/popups/StoryScreens.h"

void BuildLevelPopups(GameObject& root, GameController& controller) {
    const LevelId level = ChosenLevel();
    GameObject& canvas = Ui::AddCanvas(root, "Popups", CanvasOrder::kPopups);

    // From the back to the front.
    SettingManager& pause = BuildPausePanel(canvas);
    PopupHelp& offer = BuildContinueOffer(canvas);
    // One shop serves three holders; the two builders above leave panelShop for this line to set.
    controller.popupShop = pause.panelShop = offer.panelShop = BuildShop(canvas);
    controller.panelPause = pause.Object();
    controller.panelHelp = offer.Object();
    controller.panelGameover = BuildLoseWindow(canvas, level.theme).Object();
    PopupWin& win = BuildWinWindow(canvas, level.theme);
    controller.panelWin = win.Object();
    controller.panelRate = BuildRatePrompt(canvas).Object();

    // The opening story and the closing window exist only in a tutorial. Otherwise the last level
    // of a map adds a story to the win window, except in the desert.
    if (level.tutorial) {
        controller.storyStart = BuildStory(canvas, "intro").Object();
        controller.panelTutorial = BuildTutorialEnd(canvas).Object();
    } else if (level.number == LevelId::kPerMap && level.theme != Theme::Desert) {
        win.story = BuildStory(canvas, NameOf(level.theme)).Object();
    }
}
