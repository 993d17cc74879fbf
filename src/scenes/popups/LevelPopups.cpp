#include "scenes/popups/LevelPopups.h"

#include "core/DrawOrder.h"
#include "engine/ui/Ui.h"
#include "meta/shop/PopupShop.h"
#include "popups/result/PopupLose.h"
#include "popups/result/PopupWin.h"

void BuildLevelPopups(GameObject& root, GameController& controller) {
    GameObject& canvas = Ui::AddCanvas(root, "Popups", CanvasOrder::kPopups);
    for (Ref<GameObject>* panel :
         {&controller.panelPause, &controller.panelHelp, &controller.panelGameover, &controller.panelWin,
          &controller.panelRate, &controller.panelTutorial, &controller.storyStart}) {
        *panel = canvas.Instantiate("Window", {});
    }
    controller.panelWin->Add<PopupWin>();
    controller.panelGameover->Add<PopupLose>();
    controller.popupShop = canvas.Instantiate("Shop", {}).Add<PopupShop>();
}
