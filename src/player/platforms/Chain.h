// One straight stretch of a platform's track, from the pool: a line with a cap at either end.
#pragma once

#include "engine/render/Line.h"

class Chain : public Component {
public:
    float distance = 0;  ///< The line stops this far short of each cap.
    Ref<Line> line;
    Ref<GameObject> obj1, obj2;

    /// Takes a stretch from the pool and switches it on. It goes back at the next change of wave.
    static GameObject& Lay(Vec2 from, Vec2 to);
    /// Call while it is still off.
    void Get(Vec2 get1, Vec2 get2);

private:
    void OnEnable() override;

    Vec2 begin, end;
};
