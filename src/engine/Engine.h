// The running engine: it owns the scenes and the subsystems, and runs the tick.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/outside/Mailbox.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/System.h"

struct EngineOptions {
    Vec2 screenSize{1280, 720};  ///< Pixels.
    uint64_t seed = 1;
    std::filesystem::path dataFolder;  ///< Empty: nothing is stored.
    /// Background work is finished before each tick, so that a run can be repeated exactly.
    bool lockstep = true;
};

/// There is one at a time; the static fronts (`Time`, `Physics`, `Store`, ...) speak to it.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();

    static Engine& Current() { return *current; }

    /// The subsystem of that type, made when first asked for.
    template <class T>
    static T& The() {
        static T* system = nullptr;
        if (!system) current->Adopt(std::unique_ptr<System>(system = new T), [] { system = nullptr; });
        return *system;
    }

    void Tick();
    /// The app went to the background or came back.
    void SetPaused(bool paused);

    /// Asks the loop to end after this tick.
    void Quit() { quitting = true; }
    bool Quitting() const { return quitting; }

    const EngineOptions options;
    int targetFrameRate = 0;  ///< Caps drawing, never ticking; 0 follows the display.
    Random playRandom, decorRandom;
    Mailbox mailbox;
    Routines routines;
    Scenes scenes;

private:
    struct Subsystem {
        std::unique_ptr<System> system;
        void (*forget)();
    };

    void Adopt(std::unique_ptr<System> system, void (*forget)());
    void Run(Phase phase);

    static inline Engine* current = nullptr;
    std::vector<Subsystem> subsystems;
    bool quitting = false;
};
