// The whole game, joined to the outside world and ready for its first tick.
#pragma once

#include <memory>

#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/audio/AudioOutput.h"

/// Whoever owns it runs the ticks. Its end saves the player's progress.
class Game {
public:
    /// What differs between a window and a playtest; every other client is the same in both.
    struct Host {
        std::unique_ptr<Device> device;
        std::unique_ptr<AudioOutput> audio;
        bool lockstep = true;
        std::function<void(std::string_view)> onAnalyticsEvent;
    };

    /// Builds the first scene. Throws `InputError`, or `std::runtime_error` for a save that cannot be read.
    Game(const Options& options, Host host);

    bool adsInStock = true;  ///< Whether the local ad networks have anything to show.
    Engine engine;
};
