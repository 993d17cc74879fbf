/*
 * Builds the level's HUD on one canvas and stores its changing parts in the GameController:
 * hearts, stars, counters, buff bars and buttons. The controls call the UIController on their pad,
 * and the keys are bound to those same buttons, so that touch and keyboard take one path. Parts
 * that are not needed at first are built switched off, which keeps the references ready.
 */
#include "scenes/level/HudBuilder.h"

#include "core/DrawOrder.h"
#include "core/effects/EffectUI.h"
#include "core/level/UIController.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "scenes/kit/Kit.h"

namespace {

constexpr float kTopRow = -66, kSecondRow = -150;

Picture Art(std::string_view name) {
    return "hud/hud/" + std::string(name);
}

Image& AddIcon(GameObject& parent, std::string_view name, Vec2 at, Vec2 anchor = Anchor::kCentre) {
    return Ui::AddImage(parent, Art(name), {.at = at, .anchor = anchor});
}

// Refers to objects that belong to the scene, and is unpacked into the controller's fields
// straight away.
struct Counter {
    GameObject& icon;
    Text& text;
};

Counter AddCounter(GameObject& canvas, std::string_view icon, Vec2 at, float width,
                   Vec2 anchor = Anchor::kTopLeft) {
    GameObject& pill = Ui::AddImage(canvas, Art("pill"), {at, {width, 62}, anchor}).Object();
    // The text keeps 66 free on the left for the icon and 18 on the right. In a pill 210 wide it
    // runs from -39 to 87.
    Text& text = Ui::AddText(pill, {}, {.size = 46}, {{24, 0}, {width - 84, 62}});
    return {AddIcon(pill, icon, {-width / 2 + 14, 0}).Object(), text};
}

void AddCounters(GameObject& canvas, GameController& hud) {
    for (size_t i = 0; i < hud.listHeartIcon.size(); ++i) {
        // Hearts stand 76 apart, at 70, 146 and so on. Two pictures share each spot and only the
        // full one is kept, so hiding that one leaves the empty heart in view.
        const Vec2 at{70 + 76 * float(i), kTopRow};
        AddIcon(canvas, "heartEmpty", at, Anchor::kTopLeft);
        hud.listHeartIcon[i] = AddIcon(canvas, "heart", at, Anchor::kTopLeft);
    }
    const Counter coins = AddCounter(canvas, "coin", {420, kTopRow}, 210);
    hud.goldTween = coins.icon;
    hud.goldText = coins.text;
    const Counter ammunition = AddCounter(canvas, "bumerang", {660, kTopRow}, 160);
    hud.bumerangTween = ammunition.icon;
    hud.bumerangText = ammunition.text;
    hud.aliveText = AddCounter(canvas, "life", {-370, kTopRow}, 160, Anchor::kTopRight).text;

    // A star has a single picture, unlike a heart, so the controller is given the full star to put
    // in place of the empty one.
    hud.starTrue = Art("star");
    for (size_t i = 0; i < hud.listStarIcon.size(); ++i) {
        // Taking 1 from the index centres a row of three, at -84, 0 and 84.
        hud.listStarIcon[i] = AddIcon(canvas, "starEmpty", {84 * (float(i) - 1), kTopRow}, Anchor::kTop);
    }
    hud.countdownText = AddCounter(canvas, "clock", {310, kTopRow}, 180, Anchor::kTop).text;
    // The text's parent is the pill, so the clock icon is hidden along with it.
    hud.countdownText->Object().Parent()->SetActive(false);

    GameObject& debug = Ui::AddGroup(canvas, "Debug");
    debug.SetActive(false);
    // y is raised before it is used, which puts the lines at 60, 120 and 180.
    for (float y = 0; Ref<Text> * text : {&hud.textTest, &hud.textTest2, &hud.textTest3})
        *text = Ui::AddText(debug, {}, {}, {{0, y += 60}, {400, 60}});
}

Image& AddBuffBar(GameObject& canvas, std::string_view icon, int row, Color color) {
    // Rows go down in steps of 66: -150, -216 and -282. A bar keeps its row even when those above
    // it are hidden.
    GameObject& plate = Ui::AddImage(canvas, Art("barBack"),
                                     {{170, kSecondRow - 66 * float(row)}, {190, 32}, Anchor::kTopLeft})
                            .Object();
    Image& bar = Ui::AddImage(plate, Art("barFill"), {{10, 0}, {160, 22}});
    bar.color = color;
    AddIcon(plate, icon, {-100, 0}).Object().SetLocalScale(0.85f);
    // The plate is switched off, not the fill that is returned. To show the bar, its parent has to
    // be switched on.
    plate.SetActive(false);
    return bar;
}

Button& AddControl(GameObject& pad, GameController& controller, GameController::ControlButton which,
                   std::string_view picture, Vec2 anchor) {
    // The area that takes the thumb is larger than the drawing, and does not shrink when that is pressed.
    Button& button = Ui::AddButton(pad, {}, {.size = {220, 280}, .anchor = anchor});
    auto& effect = button.Object().Add<EffectUI>();
    effect.icon = AddIcon(button.Object(), picture, {}).Object();
    effect.ignoreSound = true;
    // Kept by role, so that code with the controller can move a button later, as is done for the
    // test jump below.
    controller.buttoncontrol[which] = button.Object().Get<RectTransform>();
    return button;
}

void AddControls(GameObject& canvas, GameController& controller) {
    GameObject& pad = AddControlPad(canvas);
    // The marks lie kChaseLead apart around the middle of the pad, converted from world units to
    // pixels. They are added before the buttons, and so are the pad's first two children.
    for (const float side : {-0.5f, 0.5f}) pad.AddChild("Mark", {side * kChaseLead * kPixelsPerUnit, 0});
    auto& controls = pad.Add<UIController>();
    // Disabled from the start; the reference stored in the controller is the way to enable it.
    controls.SetEnabled(false);
    controller.uiController = controls;

    Button& left = AddControl(pad, controller, GameController::kLeft, "left", Anchor::kBottomLeft)
                       .BindDown<&UIController::MoveLeft>(controls);
    Button& right = AddControl(pad, controller, GameController::kRight, "right", Anchor::kBottomLeft)
                        .BindDown<&UIController::MoveRight>(controls);
    // Either arrow stops the movement when it is let go.
    left.onUp = right.onUp = {&controls, &UIController::MoveStop};
    // A thumb that slides from one arrow to the other makes no new press, so entering an arrow is
    // reported separately.
    left.onEnter = {&controls, &UIController::CheckLeft};
    right.onEnter = {&controls, &UIController::CheckRight};
    // Left comes first, then right.
    controls.buttonscript = {left.Object().Get<EffectUI>(), right.Object().Get<EffectUI>()};
    Button& jump = AddControl(pad, controller, GameController::kJump, "jump", Anchor::kBottomRight)
                       .BindDown<&UIController::JumpDown>(controls);
    Button& attack = AddControl(pad, controller, GameController::kAttack, "attack", Anchor::kBottomRight)
                         .BindDown<&UIController::AttackDown>(controls);
    attack.onUp = {&controls, &UIController::AttackUp};
    AddControl(pad, controller, GameController::kTestJump, "jump", Anchor::kBottomLeft)
        .BindDown<&UIController::JumpDown>(controls)
        .SetActive(false);
    // AddControl sets a corner but no offset, so this button is moved after it has been made. It
    // is looked up through buttoncontrol, which AddControl has just filled.
    controller.buttoncontrol[GameController::kTestJump]->SetAnchoredPosition({30, 15});

    Input::BindKey(Key::Left, left);
    Input::BindKey(Key::Right, right);
    Input::BindKey(Key::Jump, jump);
    Input::BindKey(Key::Attack, attack);

    // The two buttons are 112 wide and their centres 126 apart, which leaves a gap of 14 between
    // them.
    const auto corner = [](float x) { return Place{{x, -76}, {112, 112}, Anchor::kTopRight}; };
    controller.buttonShop = Kit::AddButton(canvas, Hue::Teal, Kit::Sign("cart"), {}, corner(-208))
                                .Bind<&UIController::ButtonShop>(controls)
                                .Object();
    controller.buttonPause = Kit::AddButton(canvas, Hue::Orange, Kit::Sign("pause"), {}, corner(-82))
                                 .Bind<&UIController::ButtonPause>(controls)
                                 .Object();
}

}  // namespace

GameObject& AddControlPad(GameObject& parent) {
    constexpr float kInset = 110;
    // The inset is taken off both sides: a canvas of 1920 by 1080 gives a pad of 1700 by 860.
    return Ui::AddGroup(parent, "Controls", {.size = Screen::CanvasSize() - Vec2{kInset, kInset} * 2});
}

void BuildHud(GameObject& root, GameController& controller) {
    GameObject& canvas = Ui::AddCanvas(root, "Hud", CanvasOrder::kScreen);
    // Takes the canvas's own size, so it covers the screen at any aspect ratio.
    controller.fill = Ui::AddImage(canvas, Picture::White(), {.size = canvas.Get<RectTransform>()->size});
    controller.fill->SetActive(false);
    AddCounters(canvas, controller);
    controller.shieldBuff = AddBuffBar(canvas, "shield", 0, Color::Hex(0x5fd4ff));
    controller.magnetBuff = AddBuffBar(canvas, "magnet", 1, Color::Hex(0xff6a5c));
    controller.shoeBuff = AddBuffBar(canvas, "shoe", 2, Color::Hex(0xffd84a));
    AddControls(canvas, controller);
}
