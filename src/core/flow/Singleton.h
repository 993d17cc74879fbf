// Base of the managers that exist once and outlive every scene.
#pragma once

#include "engine/scene/Component.h"

template <class T>
class Singleton : public Component {
public:
    /// Empty until the first one wakes, and so for good in a level that runs on its own.
    static inline Ref<T> Instance;

    /// Runs on the first instance only; a later copy destroys its object.
    virtual void InitInAwake() = 0;

private:
    /// One that does not makes way for the copy in the next scene.
    virtual bool OutlivesScene() const { return true; }

    void Awake() final {
        if (Instance) return Object().Destroy();
        Instance = static_cast<T*>(this);
        if (OutlivesScene()) Object().KeepAcrossScenes();
        InitInAwake();
    }
};
