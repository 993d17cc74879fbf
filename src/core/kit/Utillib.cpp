/*
 * Gives callers a delayed callback, a connection check that logs its failure and a switch for an
 * object's direct children; the three share no state.
 */
#include "core/kit/Utillib.h"

#include "core/kit/Debug.h"
#include "core/kit/YielderScript.h"
#include "engine/outside/Device.h"

// The callback is taken by value, so the routine owns it across the wait.
Routine Utillib::StartDelay(float timeDelay, Callback<> callBack) {
    co_await YielderScript::GetTime(timeDelay);
    callBack();
}

bool Utillib::CheckConnection() {
    if (Device::Current().Online()) return true;
    DEBUG::LogError(TAG, "Error. Check internet connection!");
    return false;
}

void Utillib::SetActiveChild(const GameObject& parent, bool isActive) {
    // By index: a child that wakes may add another.
    for (size_t i = 0; i < parent.Children().size(); ++i) parent.Children()[i]->SetActive(isActive);
}
