/*
 * Keeps two trees of objects, one replaced by each load and one that persists, and gives
 * components their turns. Load only notes a name; CompleteLoad retires the old tree, builds the
 * new one and switches it on once it is filled. FixedUpdate and Update both begin with
 * StartPending, so that waiting components get their Start before the turns go round. Objects in
 * the doomed list stay in their tree until CompleteDestruction retires and frees them.
 */
#include "engine/scene/Scenes.h"

#include <stdexcept>

#include "engine/scene/Component.h"

namespace {

// Leaves out the object itself; each child comes before its own descendants.
void CollectDescendants(const GameObject& object, std::vector<GameObject*>& objects) {
    for (GameObject* child : object.Children()) {
        objects.push_back(child);
        CollectDescendants(*child, objects);
    }
}

std::vector<Component*> ComponentsOf(const std::vector<GameObject*>& objects) {
    std::vector<Component*> components;
    for (const GameObject* object : objects) {
        for (const auto& component : object->Components()) components.push_back(component.get());
    }
    // Makes the order follow the serials, not the places in the tree.
    std::ranges::sort(components, {}, &Component::Serial);
    return components;
}

}  // namespace

Scenes::Scenes()
    : persistentRoot(new GameObject("Persistent", nullptr, true)),
      root(new GameObject("Scene", nullptr, true)) {}

void Scenes::Register(std::string name, Prefab builder) {
    builders[std::move(name)] = std::move(builder);
}

void Scenes::Load(const std::string& name) {
    if (!builders.contains(name)) throw std::out_of_range("there is no scene named " + name);
    pendingName = name;
}

void Scenes::CompleteLoad() {
    if (!pendingName) return;
    // Emptied before the builder runs, so that a Load called from there stays pending for the next
    // CompleteLoad.
    currentName = *std::exchange(pendingName, std::nullopt);
    ++loadCount;
    Retire(*root);
    root.reset(new GameObject(currentName, nullptr, false));
    builders.at(currentName)(*root);
    root->SetActive(true);
}

std::vector<GameObject*> Scenes::AllObjects() const {
    std::vector<GameObject*> objects;
    CollectDescendants(*persistentRoot, objects);
    CollectDescendants(*root, objects);
    std::ranges::sort(objects, {}, &GameObject::Serial);
    return objects;
}

int Scenes::CountTagged(std::string_view tag) const {
    return int(std::ranges::count_if(AllObjects(), [&](const GameObject* object) {
        return object->ActiveInHierarchy() && object->tag == tag;
    }));
}

void Scenes::StartPending() {
    // Each round works on a copy of the list, so that components queued by a Start are left for
    // the next round, and the loop ends when a round adds none.
    while (!unstarted.empty()) {
        starting.clear();
        for (const Ref<Component>& component : unstarted) {
            if (component) starting.push_back(component.Get());
        }
        unstarted.clear();
        std::ranges::sort(starting, {}, &Component::Serial);
        for (Component* component : starting) {
            // Checked at its turn, as an earlier Start may have switched it off; the second test
            // passes over a component that was queued twice.
            if (!component->live || component->started) continue;
            component->started = true;
            component->Start();
            component->RefreshTurns();
        }
    }
}

void Scenes::FixedUpdate() {
    StartPending();
    fixedUpdating.ForEach([](Component& component) { component.FixedUpdate(); });
}

void Scenes::Update() {
    StartPending();
    updating.ForEach([](Component& component) { component.Update(); });
}

void Scenes::NotifyPause(bool paused) {
    for (Component* component : ComponentsOf(AllObjects())) {
        if (component->live) component->OnApplicationPause(paused);
    }
}

void Scenes::CompleteDestruction() {
    // By index: one destruction may ask for another.
    for (size_t i = 0; i < doomed.size(); ++i) {
        GameObject* object = doomed[i].Get();
        if (!object) continue;
        Retire(*object);
        // Relies on a parent, which the two roots are built without; DestroyAll frees those.
        std::erase(object->parent->children, object);
        delete object;
    }
    doomed.clear();
}

void Scenes::DestroyAll() {
    // Both trees are retired before either is freed, so that an OnDestroy in one can still reach
    // objects in the other.
    Retire(*root);
    Retire(*persistentRoot);
    root.reset();
    persistentRoot.reset();
}

void Scenes::Retire(GameObject& object) {
    object.retired = true;
    object.SetActive(false);
    std::vector<GameObject*> subtree{&object};
    CollectDescendants(object, subtree);
    const std::vector<Component*> components = ComponentsOf(subtree);
    for (Component* component : components) {
        // A component that never awoke is not told of its end.
        if (component->awake) component->OnDestroy();
    }
    // A second pass, so that calls which any OnDestroy has just asked for are cancelled too.
    for (Component* component : components) component->CancelInvokes();
}
