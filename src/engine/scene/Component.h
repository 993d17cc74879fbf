// Base of all behaviour: a part of an object, which the engine calls as the object lives.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

class Collider;

class Component : public Tracked {
public:
    virtual ~Component() = default;

    GameObject& Object() const { return *object; }
    Vec2 Position() const { return object->Position(); }
    void SetPosition(Vec2 world) const { object->SetPosition(world); }
    /// Switches the whole object.
    void SetActive(bool on) const { object->SetActive(on); }

    /// A disabled component gets no `Start`, `Update` or `FixedUpdate`; its routines and contacts go on.
    void SetEnabled(bool on);
    bool Enabled() const { return enabled; }
    /// Enabled, on an active object: the time between `OnEnable` and `OnDisable`.
    bool Live() const { return live; }

    /// Runs the routine up to its first wait. It ends when the object is switched off, and does not start
    /// on an object that is off.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls back after that much game time, also while the object is off.
    void Invoke(float seconds, Callback<> call);
    void CancelInvokes();

protected:
    /// While asleep the component gets no `Update` or `FixedUpdate`, and costs nothing.
    void SetAsleep(bool on);

    /// Just added to its object. For the engine's own components; the object may be half built.
    virtual void OnAttach() {}
    /// The object was switched on or off, whether or not this component is enabled. For the engine's own
    /// components; like `OnMoved`, it comes in the middle of the change.
    virtual void OnActiveChanged() {}
    /// The object has become active for the first time; also called on a disabled component.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first phase of a tick that finds the component live.
    virtual void Start() {}
    /// Before the physics step; not while time stands still. An override must not call this one.
    virtual void FixedUpdate();
    /// Every tick. An override must not call this one.
    virtual void Update();
    virtual void OnDisable() {}
    /// Only for a component that has been awake.
    virtual void OnDestroy() {}

    /// A collider of this object met or left another, and at least one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// A renderer of this object came into or went out of the camera's view.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    /// The app went to the background or came back.
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The object or an ancestor moved, for the first time since its `World()` was last read. Only take a
    /// note here: the hierarchy is in the middle of the change.
    virtual void OnMoved() {}

private:
    friend class GameObject;
    friend class Scenes;
    friend class TriggerPairs;
    friend class Visibility;

    /// Brings the callbacks in line with the switches.
    void Refresh();
    void RefreshTurns();

    GameObject* object = nullptr;
    bool enabled = true, awake = false, live = false, started = false, asleep = false;
    // The default `Update` and `FixedUpdate` clear these, so only an override keeps getting turns.
    bool updates = true, fixedUpdates = true;
    bool inUpdates = false, inFixedUpdates = false;
    bool hasRoutines = false, hasInvokes = false;
};
