/*
 * Finds pixels at which a touch would really reach a button, and derives button names from bound
 * operations. Both searches share `FreePixel`, which tries points on the button and asks a given
 * function who would get the touch there.
 */
#include "engine/ui/Button.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/input/Finger.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/RectTransform.h"

namespace {

// Tries nine points, up to 0.4 of the size from the object's origin. Gives nothing for a button
// that is not live, not interactable or without a frame.
template <class ListenerAt>
std::optional<Vec2> FreePixel(const Button& button, ListenerAt listenerAt) {
    const GameObject& object = button.Object();
    const auto* frame = object.Get<RectTransform>();
    if (!button.Live() || !button.interactable || !frame) return {};
    // The middle first; a button that is partly covered may still be free towards a side.
    constexpr std::array kShares{0.f, -0.4f, 0.4f};
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 exact = Camera::WorldToScreen(object.World() * (frame->size * Vec2{x, y}));
            // Rounded before the tests, so the pixel returned is the very one tested.
            const Vec2 pixel{std::round(exact.x), std::round(exact.y)};
            if (Rect{{}, Screen::Pixels() - Vec2{1, 1}}.Contains(pixel) && listenerAt(pixel) == &object)
                return pixel;
        }
    }
    return {};
}

}  // namespace

std::vector<Button::Reach> Button::Reachable() {
    // Collected once for all buttons, instead of a walk for each pixel tried.
    const std::vector<Canvases::TouchArea> areas = Canvases::Get().TouchAreas();
    const auto listenerAt = [&](Vec2 pixel) {
        // Areas run from back to front, so the search goes backwards. It stops at the topmost: a
        // graphic without a listener still blocks.
        const auto topmost = std::find_if(areas.rbegin(), areas.rend(),
                                          [&](const auto& area) { return area.Contains(pixel); });
        return topmost == areas.rend() ? nullptr : Finger::ListenerOf(topmost->graphic);
    };
    std::vector<Reach> reachable;
    for (const GameObject* object : Engine::Current().scenes.AllObjects()) {
        Button* button = object->ActiveInHierarchy() ? object->Get<Button>() : nullptr;
        if (!button || button->name.empty()) continue;
        if (const auto pixel = FreePixel(*button, listenerAt)) reachable.push_back({button, *pixel});
    }
    return reachable;
}

std::optional<Vec2> Button::ReachablePixel() const {
    return FreePixel(*this, Finger::ListenerAt);
}

// From `Operation = &Shop::Buy, Target = Shop]` the cut at the comma and after the last colon
// leaves `Buy`. Without the marker `substr` throws `std::out_of_range`.
std::string Button::OperationIn(std::string_view signature) {
    std::string_view operation = signature.substr(signature.find("Operation = &"));
    operation = operation.substr(0, operation.find_first_of(";,]"));
    return std::string(operation.substr(operation.rfind(':') + 1));
}
