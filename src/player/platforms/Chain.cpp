/*
 * Lays a pooled stretch of track by placing its caps and drawing the line between them.
 */
#include "player/platforms/Chain.h"

#include "core/pools/ObjectPoolerManager.h"

GameObject& Chain::Lay(Vec2 from, Vec2 to) {
    GameObject& segment = ObjectPoolerManager::Instance->chainPooler->GetPooledObject();
    // The ends go in before switching on, because OnEnable reads them.
    segment.Get<Chain>()->Get(from, to);
    segment.SetActive(true);
    return segment;
}

void Chain::Get(Vec2 get1, Vec2 get2) {
    begin = get1;
    end = get2;
}

void Chain::OnEnable() {
    obj1->SetPosition(begin);
    obj2->SetPosition(end);
    const Vec2 inset = (end - begin).Normalized() * distance;
    // From x = 0 to 10 with a `distance` of 0.5, the line runs from 0.5 to 9.5.
    line->SetPoint(0, begin + inset);
    line->SetPoint(1, end - inset);
}
