// Where the game finds the platform's side of an interface.
#pragma once

#include <memory>

#include "engine/Engine.h"

namespace Outside {

template <class Interface>
struct Slot : System {
    std::unique_ptr<Interface> client;
};

/// Installs the client of an interface, for as long as the engine runs.
template <class Interface, class Client>
Client& Provide(std::unique_ptr<Client> client) {
    Client& installed = *client;
    Engine::The<Slot<Interface>>().client = std::move(client);
    return installed;
}

/// Null when the platform provides none.
template <class Interface>
Interface* Find() {
    return Engine::The<Slot<Interface>>().client.get();
}

}  // namespace Outside
