// The waits that the game's routines share: `co_await YielderScript::Wait05`.
#pragma once

#include "engine/scene/Routine.h"

/// A wait is a plain value, so there is nothing to cache. All but `GetRealtime` stand still in a pause.
namespace YielderScript {

constexpr Wait EndFrame = Wait::EndOfFrame();
constexpr Wait Block = Wait::Seconds(0.075f);
constexpr Wait Buff = Wait::Seconds(0.06f);
constexpr Wait Wait05 = Wait::Seconds(0.5f);
constexpr Wait Wait1 = Wait::Seconds(1);

constexpr Wait GetTime(float time) {
    return Wait::Seconds(time);
}
constexpr Wait GetRealtime(float time) {
    return Wait::RealSeconds(time);
}

}  // namespace YielderScript
