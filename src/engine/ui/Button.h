// Runs an operation when its object is tapped, pressed, released or slid onto.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <optional>
#include "engine/base/ClassName.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerListener.h"

class Button : public Component, public PointerListener {
public:
    /// "Class.Operation": how tools find the button.
    std::string name;
    Callback<> onClick, onDown, onUp, onEnter;
    bool interactable = true;

    /// `button.Bind<&Shop::Buy>(shop, 2)` makes a tap call `shop.Buy(2)`, and names the button "Shop.Buy".
    template <auto Operation, class Target, class... Args>
    Button& Bind(Target& target, Args... args) {
        onClick = Named<Operation>(target, args...);
        return *this;
    }
    /// The same for the press.
    template <auto Operation, class Target, class... Args>
    Button& BindDown(Target& target, Args... args) {
        onDown = Named<Operation>(target, args...);
        return *this;
    }

    struct Reach {
        Button* button;
        Vec2 pixel;
    };
    /// The buttons that a finger can reach now (shown, on screen, not covered), in the order of creation.
    static std::vector<Reach> Reachable();
    /// A place on the screen where a finger would get this button now.
    std::optional<Vec2> ReachablePixel() const;

private:
    void OnPointerDown(const PointerEvent&) override { Run(onDown); }
    void OnPointerUp(const PointerEvent&) override { onUp(); }
    void OnPointerClick(const PointerEvent&) override { Run(onClick); }
    void OnPointerEnter(const PointerEvent&) override { Run(onEnter); }
    void Run(const Callback<>& callback) const {
        if (interactable) callback();
    }

    template <auto Operation, class Target, class... Args>
    Callback<> Named(Target& target, Args... args) {
        name = ClassName(typeid(target)) + "." + OperationIn(__PRETTY_FUNCTION__);
        return {&target, [&target, args...] { (target.*Operation)(args...); }};
    }
    /// Picks the operation's name out of the compiler's text for `Named`.
    static std::string OperationIn(std::string_view signature);
};
