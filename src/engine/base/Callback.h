// A stored function that dies with its owner.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

#include "engine/base/Ref.h"

/// Written `{this, &Door::Open}` or `{this, [this] { ... }}`. Calling one that is empty, or whose owner is
/// gone, does nothing. A callback may replace or clear the slot that it is being called from.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// A function that captures nothing needs no owner.
    template <class Function>
    requires std::is_convertible_v<Function, void (*)(Args...)> Callback(Function function) {
        Keep(function);
    }

    template <class Function>
    requires std::is_invocable_v<const Function&, Args...> Callback(const Tracked* owner, Function function)
        : owner(owner), owned(true) {
        Keep(std::move(function));
    }

    template <class Owner, class Base>
    Callback(Owner* owner, void (Base::*method)(Args...))
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

    /// For a function whose captures are all values, or outlive the callback.
    template <class Function>
    static Callback Unowned(Function function) {
        Callback callback;
        callback.Keep(std::move(function));
        return callback;
    }

    explicit operator bool() const { return call && (!owned || owner); }

    void operator()(Args... args) const {
        if (!*this) return;
        const Callback running = *this;
        running.call(running, args...);
    }

private:
    template <class Function>
    void Keep(Function function) {
        if constexpr (sizeof(Function) <= sizeof(small) && std::is_trivially_copyable_v<Function>) {
            new (small) Function(function);
            call = [](const Callback& self, Args... args) {
                (*std::launder(reinterpret_cast<const Function*>(self.small)))(args...);
            };
        } else {
            large = std::make_shared<const Function>(std::move(function));
            call = [](const Callback& self, Args... args) {
                (*static_cast<const Function*>(self.large.get()))(args...);
            };
        }
    }

    // The usual captures fit in place, so making a callback during play allocates nothing.
    alignas(void*) std::byte small[40]{};
    std::shared_ptr<const void> large;
    void (*call)(const Callback&, Args...) = nullptr;
    Ref<const Tracked> owner;
    bool owned = false;
};
