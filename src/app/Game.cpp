#include "app/Game.h"

#include "engine/outside/Outside.h"

Game::Game(const Options& options, Host host)
    : engine({options.screenSize, options.seed, options.dataFolder, host.lockstep}) {
    Outside::Provide<Device>(std::move(host.device));
    if (host.audio) Outside::Provide<AudioOutput>(std::move(host.audio));
    StartGame(options.launch);
    engine.scenes.CompleteLoad();
}
