// Copies of one prefab, made ahead so that nothing is created during play.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// A copy is free while it is inactive; it comes back by switching itself off.
class ObjectPooler : public Component {
public:
    Ref<GameObject> Parent;  ///< Unset: the copies go under the pool's own object.
    Prefab PooledObject;
    std::vector<Ref<GameObject>> PooledObjects;
    int PoolLength = 10;

    void Initialize();
    /// `components` is run on every copy, after the prefab.
    void Initialize(Prefab components);

    /// The first free copy, still switched off; the pool grows by one when there is none.
    GameObject& GetPooledObject();
    /// Takes a copy, places it and switches it on.
    GameObject& Spawn(Vec2 position);

    void DisableAllObject() const;
    bool CheckPoolerObjectActive() const;

private:
    GameObject& MakeCopy();

    Prefab componentsToAdd;
    size_t takenBelow = 0;  ///< Every copy before it was in use when last looked at.
    uint64_t deactivationsSeen = 0;
};
