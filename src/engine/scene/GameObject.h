// A node of the scene: a name, a place under its parent, and the components that give it behaviour.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

class Component;
class GameObject;

/// Fills a new, switched-off object with its components and children.
using Prefab = std::function<void(GameObject&)>;

class GameObject final : public Tracked {
public:
    ~GameObject();

    std::string name;
    std::string_view tag;  ///< One of the game's constants; the text is not copied.

    // Building. On an active object a new component wakes at once, so wire things while they are off: a
    // scene's root is off until the scene is built, and `Instantiate` does the same for one object.

    GameObject& AddChild(std::string childName, Vec2 localPosition = {});
    /// A new child made from the prefab and left switched off.
    GameObject& Instantiate(std::string childName, const Prefab& prefab);
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component of that type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// The same, on this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // Life cycle.

    void SetActive(bool on);
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return active; }
    /// Counts every object that has gone inactive, anywhere: while it stands still, nothing has.
    static uint64_t Deactivations() { return deactivations; }
    /// The object and its subtree go at the end of the tick.
    void Destroy();
    /// Moves the object out of the scene, so that it survives scene changes.
    void KeepAcrossScenes();

    // Hierarchy.

    /// Null for an object at the top of its scene.
    GameObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Keeps the object's place in the world. Null moves it to the top of the scene.
    void SetParent(GameObject* newParent);
    std::span<GameObject* const> Children() const { return children; }
    /// The direct child of that name, or null.
    GameObject* Find(std::string_view childName) const;

    // Transform. Angles are degrees, counter-clockwise; a negative scale mirrors.

    Vec2 Position() const { return World().origin; }
    void SetPosition(Vec2 world);
    Vec2 LocalPosition() const { return position; }
    void SetLocalPosition(Vec2 local);
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 factors);
    void SetLocalScale(float factor) { SetLocalScale({factor, factor}); }
    /// Maps local coordinates to the world.
    const Affine& World() const {
        if (worldStale) RefreshWorld();
        return world;
    }

private:
    friend class Scenes;
    GameObject(std::string name, GameObject* parent, bool activeSelf);

    Component& Attach(std::unique_ptr<Component> component);
    void MoveUnder(GameObject& newParent);
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void Moved();
    void RefreshWorld() const;

    static inline uint64_t deactivations = 0;

    GameObject* parent;
    std::vector<GameObject*> children;  // Owned.
    std::vector<std::unique_ptr<Component>> components;
    Vec2 position, scale{1, 1};
    float rotation = 0;
    mutable Affine world;
    mutable bool worldStale = true;  // A stale object's whole subtree is stale.
    bool activeSelf, active;
    bool retired = false;  // About to be deleted: no callback can switch it on again.
};
