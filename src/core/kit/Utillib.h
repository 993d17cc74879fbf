// Small helpers with no better home.
#pragma once

#include "engine/scene/Component.h"

namespace Utillib {

constexpr int TRUE = 1, FALSE = 0;  ///< Flags, as the store holds them.
inline constexpr char TAG[] = "Utillib";

/// Waits that much game time and calls back. Unlike `Invoke`, it ends when its object is switched off.
Routine StartDelay(float timeDelay, Callback<> callBack);
/// Logs an error when the answer is no.
bool CheckConnection();
void SetActiveChild(const GameObject& parent, bool isActive);

}  // namespace Utillib
