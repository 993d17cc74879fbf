/*
 * Keeps the tree of objects, which of them are active, and where they are in the world. Switching
 * runs down the subtree first and only then lets components call their own code. Transforms are
 * lazy: a change marks the subtree stale, and `World` recomputes a matrix when it is next asked
 * for.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Component.h"

GameObject::GameObject(std::string name, GameObject* parent, bool activeSelf)
    : name(std::move(name)),
      parent(parent),
      activeSelf(activeSelf),
      active(activeSelf && (!parent || parent->active)) {
    if (parent) parent->children.push_back(this);
}

GameObject::~GameObject() {
    // Children go while this object's components still exist. The parent's list is not touched, so
    // an object deleted by itself must be taken off that list first.
    for (GameObject* child : children) delete child;
}

GameObject& GameObject::AddChild(std::string childName, Vec2 localPosition) {
    auto* child = new GameObject(std::move(childName), this, true);
    // Set directly, since a new object is already stale and has nothing to notify.
    child->position = localPosition;
    return *child;
}

GameObject& GameObject::Instantiate(std::string childName, const Prefab& prefab) {
    auto* child = new GameObject(std::move(childName), this, false);
    if (prefab) prefab(*child);
    return *child;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.OnAttach();
    added.Refresh();
    return added;
}

void GameObject::SetActive(bool on) {
    if (activeSelf == on || (on && retired)) return;
    activeSelf = on;
    RefreshActive();
}

// The whole subtree is switched before any component hears of it. The list is shared with the switches that
// those components make in turn, each of which works on its own tail of it.
void GameObject::RefreshActive() {
    std::vector<Component*>& affected = Engine::Current().scenes.switching;
    const size_t first = affected.size();
    PropagateActive(affected);
    const size_t end = affected.size();
    std::ranges::sort(affected.begin() + ptrdiff_t(first), affected.end(), {}, &Component::Serial);
    // Goes by index because a nested switch may grow the list and move its storage. With entries 0
    // to 2 here, a nested switch starts at 3 and trims back to 3 before returning.
    for (size_t i = first; i < end; ++i) affected[i]->Refresh();
    affected.resize(first);
}

void GameObject::PropagateActive(std::vector<Component*>& affected) {
    const bool wanted = activeSelf && (!parent || parent->active);
    // Nothing below can change if this object does not, so the walk stops here.
    if (active == wanted) return;
    active = wanted;
    if (!active) ++deactivations;
    for (const auto& component : components) {
        // Done here because `Refresh` sees no change in a disabled component, whose routines must
        // end as well.
        if (!active) component->StopAllRoutines();
        component->OnActiveChanged();
        affected.push_back(component.get());
    }
    for (GameObject* child : children) child->PropagateActive(affected);
}

void GameObject::Destroy() {
    Engine::Current().scenes.doomed.emplace_back(this);
}

void GameObject::KeepAcrossScenes() {
    MoveUnder(Engine::Current().scenes.PersistentRoot());
}

void GameObject::SetParent(GameObject* newParent) {
    MoveUnder(newParent ? *newParent : Engine::Current().scenes.Root());
}

void GameObject::MoveUnder(GameObject& newParent) {
    if (parent == &newParent) return;
    // Must come before the relinking, as `World` goes through the present parent. It also leaves
    // this object fresh, without which `Moved` below would return early.
    const Affine local = newParent.World().Inverse() * World();
    std::erase(parent->children, this);
    parent = &newParent;
    parent->children.push_back(this);

    // Mirroring is always expressed in x, as the game's facing is.
    const float mirror = local.Determinant() < 0 ? -1 : 1;
    position = local.origin;
    scale = {local.xAxis.Length() * mirror, local.yAxis.Length()};
    rotation = (local.xAxis * mirror).Angle();
    Moved();
    RefreshActive();
}

GameObject* GameObject::Find(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &GameObject::name);
    return found == children.end() ? nullptr : *found;
}

void GameObject::SetPosition(Vec2 place) {
    SetLocalPosition(Parent() ? parent->World().Inverse() * place : place);
}

void GameObject::SetLocalPosition(Vec2 local) {
    if (std::exchange(position, local) != local) Moved();
}

void GameObject::SetLocalRotation(float degrees) {
    if (std::exchange(rotation, degrees) != degrees) Moved();
}

void GameObject::SetLocalScale(Vec2 factors) {
    if (std::exchange(scale, factors) != factors) Moved();
}

void GameObject::Moved() {
    // A stale object's subtree is stale already, so repeated moves cost little until someone reads
    // `World` again.
    if (worldStale) return;
    worldStale = true;
    for (const auto& component : components) component->OnMoved();
    for (GameObject* child : children) child->Moved();
}

void GameObject::RefreshWorld() const {
    const Affine local = Affine::From(position, rotation, scale);
    // Asking the parent refreshes every stale ancestor first, so a fresh object never sits under a
    // stale one.
    world = parent ? parent->World() * local : local;
    worldStale = false;
}
