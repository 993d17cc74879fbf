// The physics step: moves the bodies, then reports the contacts.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/SolidSolver.h"
#include "engine/physics/TriggerPairs.h"

class PhysicsWorld : public System {
public:
    PhysicsWorld() : System(Phase::Physics) {}
    static PhysicsWorld& Get() { return Engine::The<PhysicsWorld>(); }

    void Tick() override;

    ColliderIndex colliders;
    TriggerPairs pairs;
    TickList<Body> moving;

private:
    void Move(Body& body);

    SolidSolver solver;
};
