// Finds the things whose bounds touch an area, without looking at the rest.
#pragma once

#include <box2d/b2_dynamic_tree.h>

#include "engine/base/Math.h"

/// Each thing keeps its own `proxy`, which is -1 while it is not in the tree.
template <class T>
class BoundsTree {
public:
    void Place(int& proxy, T& item, const Rect& bounds) {
        if (proxy < 0) {
            proxy = tree.CreateProxy(Box(bounds), &item);
        } else {
            tree.MoveProxy(proxy, Box(bounds), {0, 0});
        }
    }
    void Remove(int& proxy) {
        if (proxy >= 0) tree.DestroyProxy(proxy);
        proxy = -1;
    }

    /// May also visit things that are only near the area.
    template <class Visit>
    void Query(const Rect& area, Visit visit) const {
        struct {
            const b2DynamicTree& tree;
            Visit& visit;
            bool QueryCallback(int proxy) {
                visit(*static_cast<T*>(tree.GetUserData(proxy)));
                return true;
            }
        } visitor{tree, visit};
        tree.Query(&visitor, Box(area));
    }

private:
    static b2AABB Box(const Rect& r) { return {{r.min.x, r.min.y}, {r.max.x, r.max.y}}; }

    b2DynamicTree tree;
};
