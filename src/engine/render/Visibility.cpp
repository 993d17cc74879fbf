/*
 * Indexes renderers by their bounds and tracks which are in view. Changes are merely queued, and
 * the queue is worked off before a query, so a renderer that moves often is placed once. A tick
 * queries the camera's view, then tells those that left before those that came in.
 */
#include "engine/render/Visibility.h"

#include "engine/camera/Camera.h"

void Visibility::Changed(Renderer& renderer) {
    if (!std::exchange(renderer.queued, true)) queue.emplace_back(renderer);
}

void Visibility::Remove(Renderer& renderer) {
    tree.Remove(renderer.proxy);
    renderer.visible = false;
}

void Visibility::Collect(const Rect& area, std::vector<Renderer*>& found) {
    CatchUp();
    found.clear();
    tree.Query(area, [&](Renderer& renderer) {
        if (renderer.indexedBounds.Overlaps(area)) found.push_back(&renderer);
    });
    // Gives a steady order that does not depend on how the tree happens to be built.
    std::ranges::sort(found, {}, &Renderer::Serial);
}

void Visibility::Tick() {
    const Rect view = Camera::View();
    Collect(view, inView);
    // Held by `Ref`, as a renderer may have been destroyed since the last tick.
    for (const Ref<Renderer>& renderer : seen) {
        if (renderer && renderer->visible && !renderer->indexedBounds.Overlaps(view)) Tell(*renderer, false);
    }
    seen.assign(inView.begin(), inView.end());
    for (Renderer* renderer : inView) {
        if (renderer->proxy >= 0 && !renderer->visible) Tell(*renderer, true);
    }
}

void Visibility::CatchUp() {
    for (const Ref<Renderer>& renderer : queue) {
        if (!renderer) continue;
        // Cleared before the checks, so that a renderer skipped here can queue again when it is
        // enabled.
        renderer->queued = false;
        if (!renderer->Live() || renderer->onCanvas) continue;
        renderer->indexedBounds = renderer->WorldBounds();
        tree.Place(renderer->proxy, *renderer, renderer->indexedBounds);
    }
    queue.clear();
}

void Visibility::Tell(Renderer& renderer, bool visible) {
    renderer.visible = visible;
    const GameObject& object = renderer.Object();
    // By index: a handler may add a component.
    for (size_t i = 0; i < object.Components().size() && object.ActiveInHierarchy(); ++i) {
        Component& component = *object.Components()[i];
        visible ? component.OnBecameVisible() : component.OnBecameInvisible();
    }
}
