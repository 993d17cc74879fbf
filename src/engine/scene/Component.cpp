/*
 * Works out which callbacks a component is due from its switches and its object's state. `Refresh`
 * handles waking and going live, and `RefreshTurns` the lists of those that get a turn each tick.
 * Both compare with remembered flags, so repeating a call changes nothing.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"

namespace {

void SetMembership(TickList<Component>& list, Component& component, bool& member, bool wanted) {
    if (std::exchange(member, wanted) == wanted) return;
    wanted ? list.Add(component) : list.Remove(component);
}

}  // namespace

void Component::SetEnabled(bool on) {
    enabled = on;
    // Before waking only the switch is stored, so that a call from `OnAttach` cannot set off
    // `Awake` early.
    if (awake) Refresh();
}

void Component::SetAsleep(bool on) {
    asleep = on;
    RefreshTurns();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->ActiveInHierarchy()) return {};
    // Set beforehand, as the routine's first stretch may already switch the object off, and
    // stopping looks at this flag.
    hasRoutines = true;
    return Engine::Current().routines.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) Engine::Current().routines.StopAll(*this);
}

void Component::Invoke(float seconds, Callback<> call) {
    hasInvokes = true;
    Engine::Current().routines.Invoke(*this, seconds, std::move(call));
}

void Component::CancelInvokes() {
    if (std::exchange(hasInvokes, false)) Engine::Current().routines.CancelInvokes(*this);
}

void Component::FixedUpdate() {
    fixedUpdates = false;
    RefreshTurns();
}

void Component::Update() {
    updates = false;
    RefreshTurns();
}

void Component::Refresh() {
    if (!awake && object->ActiveInHierarchy()) {
        awake = true;
        Awake();
    }
    // Worked out after `Awake`, which may itself change the switches.
    const bool wanted = enabled && object->ActiveInHierarchy();
    if (std::exchange(live, wanted) == wanted) return;
    if (live && !started) Engine::Current().scenes.unstarted.emplace_back(this);
    RefreshTurns();
    live ? OnEnable() : OnDisable();
}

void Component::RefreshTurns() {
    Scenes& scenes = Engine::Current().scenes;
    const bool ticking = live && started && !asleep;
    SetMembership(scenes.updating, *this, inUpdates, ticking && updates);
    SetMembership(scenes.fixedUpdating, *this, inFixedUpdates, ticking && fixedUpdates);
}
