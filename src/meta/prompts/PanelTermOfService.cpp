/*
 * Accepting records the first run before the panel starts to close, while the back key quits with
 * nothing recorded.
 */
#include "meta/prompts/PanelTermOfService.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/outside/Device.h"

void PanelTermOfService::Accept() {
    RecordFirstRun();
    StartRoutine(Leave());
}

void PanelTermOfService::Update() {
    if (Input::KeyPressed(Key::Back)) Engine::Current().Quit();
}

void PanelTermOfService::Open(const std::string& address) {
    if (!address.empty()) Device::Current().OpenUrl(address);
}
