#include "engine/ui/Button.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/input/Finger.h"
#include "engine/ui/RectTransform.h"

std::vector<Button::Reach> Button::Reachable() {
    std::vector<Reach> reachable;
    for (const GameObject* object : Engine::Current().scenes.AllObjects()) {
        Button* button = object->ActiveInHierarchy() ? object->Get<Button>() : nullptr;
        if (!button || button->name.empty()) continue;
        if (const auto pixel = button->ReachablePixel()) reachable.push_back({button, *pixel});
    }
    return reachable;
}

std::optional<Vec2> Button::ReachablePixel() const {
    const auto* frame = Object().Get<RectTransform>();
    if (!Live() || !interactable || !frame) return {};
    // The middle first; a button that is partly covered may still be free towards a side.
    constexpr std::array kShares{0.f, -0.4f, 0.4f};
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 exact = Camera::WorldToScreen(Object().World() * (frame->size * Vec2{x, y}));
            const Vec2 pixel{std::round(exact.x), std::round(exact.y)};
            if (Rect{{}, Screen::Pixels() - Vec2{1, 1}}.Contains(pixel) &&
                Finger::ListenerAt(pixel) == &Object())
                return pixel;
        }
    }
    return {};
}

std::string Button::OperationIn(std::string_view signature) {
    std::string_view operation = signature.substr(signature.find("Operation = &"));
    operation = operation.substr(0, operation.find_first_of(";,]"));
    return std::string(operation.substr(operation.rfind(':') + 1));
}
