/*
 * Tick runs one frame in a fixed order: time, mail, input, physics, updates, routines, then the
 * phases up to output. Subsystems join through Adopt when The first asks for them, and Run ticks
 * those of one phase in the order in which they were made. The destructor clears current last, so
 * that code run during the teardown can still reach the engine.
 */
#include "engine/Engine.h"

#include <stdexcept>

Engine::Engine(EngineOptions options)
    : options(std::move(options)), playRandom(this->options.seed), decorRandom(~this->options.seed) {
    // A constructor that throws has no destructor run, so current still points to the first
    // engine.
    if (current) throw std::logic_error("an engine is running already");
    current = this;
    Time::Reset();
}

Engine::~Engine() {
    scenes.DestroyAll();
    routines.Clear();
    while (!subsystems.empty()) {
        // The newest goes first. It is taken off the list before it is destroyed, so that one made
        // meanwhile is appended cleanly and goes in its turn; forget then resets the pointer in
        // The, and a later engine makes its own.
        Subsystem last = std::move(subsystems.back());
        subsystems.pop_back();
        last.system.reset();
        last.forget();
    }
    if (options.lockstep) mailbox.WaitForWork();
    current = nullptr;
}

void Engine::Tick() {
    Time::Advance();
    if (options.lockstep) mailbox.WaitForWork();
    mailbox.Deliver();
    scenes.CompleteLoad();
    Run(Phase::Input);
    // A pause tapped in this very tick holds the step too, or its contacts would reach a paused game.
    if (Time::Delta() > 0 && Time::Scale() > 0) {
        scenes.FixedUpdate();
        Run(Phase::Physics);
    }
    scenes.Update();
    scenes.StartPending();
    routines.RunDue();
    Run(Phase::Tweens);
    Run(Phase::Animation);
    Run(Phase::Camera);
    Run(Phase::Canvases);
    Run(Phase::Visibility);
    // Starts what the phases above have made since the last Run began, before the end-of-frame
    // routines go.
    scenes.StartPending();
    routines.RunEndOfFrame();
    scenes.CompleteDestruction();
    Run(Phase::Output);
}

void Engine::SetPaused(bool paused) {
    scenes.NotifyPause(paused);
    for (size_t i = 0; i < subsystems.size(); ++i) subsystems[i].system->OnPause(paused);
}

void Engine::Adopt(std::unique_ptr<System> system, void (*forget)()) {
    subsystems.push_back({std::move(system), forget});
}

void Engine::Run(Phase phase) {
    scenes.StartPending();
    // By index: a subsystem's turn may bring another one into being.
    for (size_t i = 0; i < subsystems.size(); ++i) {
        if (System& system = *subsystems[i].system; system.phase == phase) system.Tick();
    }
}
