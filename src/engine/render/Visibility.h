// Knows where the world's renderers are, and tells them when they come into and go out of view.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/base/BoundsTree.h"
#include "engine/base/WorkList.h"
#include "engine/render/Renderer.h"

class Visibility : public System {
public:
    Visibility() : System(Phase::Visibility) {}
    static Visibility& Get() { return Engine::The<Visibility>(); }

    void Changed(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// The live renderers that touch the area, in the order of their creation.
    void Collect(const Rect& area, std::vector<Renderer*>& found);

    void Tick() override;

private:
    void CatchUp();
    static void Tell(Renderer& renderer, bool visible);

    BoundsTree<Renderer> tree;
    WorkList<Ref<Renderer>> queue, seen;
    WorkList<Renderer*> inView;
};
