#include "core/pools/ObjectPooler.h"

void ObjectPooler::Initialize() {
    PooledObjects.clear();
    takenBelow = 0;
    for (int i = 0; i < PoolLength; ++i) MakeCopy();
}

void ObjectPooler::Initialize(Prefab components) {
    componentsToAdd = std::move(components);
    Initialize();
}

// The first free copy. Those before the last one handed out were all in use then, and none has come back
// unless something has gone inactive since, so a pool that grows while it is laid out costs one look a copy.
GameObject& ObjectPooler::GetPooledObject() {
    size_t index = GameObject::Deactivations() == deactivationsSeen ? takenBelow : 0;
    deactivationsSeen = GameObject::Deactivations();
    for (; index < PooledObjects.size(); ++index) {
        GameObject* copy = PooledObjects[index].Get();
        if (copy && !copy->ActiveInHierarchy()) {
            takenBelow = index;
            return *copy;
        }
    }
    takenBelow = index;
    return MakeCopy();
}

GameObject& ObjectPooler::Spawn(Vec2 position) {
    GameObject& copy = GetPooledObject();
    copy.SetPosition(position);
    copy.SetActive(true);
    return copy;
}

void ObjectPooler::DisableAllObject() const {
    // By index: a copy that goes off may ask for another.
    for (size_t i = 0; i < PooledObjects.size(); ++i) {
        if (GameObject* copy = PooledObjects[i].Get()) copy->SetActive(false);
    }
}

bool ObjectPooler::CheckPoolerObjectActive() const {
    return std::ranges::any_of(PooledObjects,
                               [](const Ref<GameObject>& copy) { return copy && copy->ActiveInHierarchy(); });
}

GameObject& ObjectPooler::MakeCopy() {
    GameObject& copy =
        (Parent ? *Parent : Object()).Instantiate(Object().name + " PooledObject", PooledObject);
    if (componentsToAdd) componentsToAdd(copy);
    PooledObjects.emplace_back(copy);
    return copy;
}
