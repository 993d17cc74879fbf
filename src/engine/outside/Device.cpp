/*
 * Looks the device up on each call and throws when there is none.
 */
#include "engine/outside/Device.h"

#include <stdexcept>

#include "engine/outside/Outside.h"

Device& Device::Current() {
    Device* device = Outside::Find<Device>();
    if (!device) throw std::logic_error("the platform provided no device");
    return *device;
}
