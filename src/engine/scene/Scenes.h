// The scene that is showing, the objects that outlive it, and the turns of all their components.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/TickList.h"
#include "engine/base/WorkList.h"
#include "engine/scene/GameObject.h"

class Scenes {
public:
    Scenes();

    /// The builder fills the scene's root, which is switched on afterwards.
    void Register(std::string name, Prefab builder);
    /// Replaces the scene at the start of the next tick. Throws `std::out_of_range` for an unknown name.
    void Load(const std::string& name);
    /// Carries out a pending load now; only between ticks.
    void CompleteLoad();

    const std::string& CurrentName() const { return currentName; }
    /// Counts the loads, so that caches can tell that the scene has changed.
    int LoadCount() const { return loadCount; }
    GameObject& Root() const { return *root; }
    GameObject& PersistentRoot() const { return *persistentRoot; }

    /// Every object, on or off, in the order of creation. Not for use in every tick.
    std::vector<GameObject*> AllObjects() const;
    /// How many active objects bear the tag.
    int CountTagged(std::string_view tag) const;

private:
    friend class Component;
    friend class Engine;
    friend class GameObject;

    void StartPending();
    void FixedUpdate();
    void Update();
    void NotifyPause(bool paused);
    void CompleteDestruction();
    void DestroyAll();
    /// Switches the subtree off and tells its components that they are about to go.
    static void Retire(GameObject& object);

    std::map<std::string, Prefab> builders;
    std::string currentName;
    std::optional<std::string> pendingName;
    int loadCount = 0;
    std::unique_ptr<GameObject> persistentRoot, root;

    TickList<Component> updating, fixedUpdating;
    WorkList<Ref<Component>> unstarted;
    WorkList<Component*> starting, switching;
    WorkList<Ref<GameObject>> doomed;
};
