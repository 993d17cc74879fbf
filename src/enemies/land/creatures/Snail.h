// Crawls round and round a free-standing block, counter-clockwise. Its spiked shell cannot be stomped.
#pragma once

#include "enemies/Enemy.h"

class Snail : public Enemy {
public:
    float speed = 0;
    float speedturn = 0;  ///< At a corner it turns `speed` times this many degrees a second.

private:
    void Start() override;
    void Revive() override;
    void OnDetection() override;
    void Act() override { turning ? Turn() : Crawl(); }
    void BodyCollision(Collider& other) override;

    void Crawl();
    void Turn();

    size_t face = 0;  // Of the block: top, left, bottom, right.
    bool turning = false;
    bool data = false;  // It has been put on its block.
    float euler = 0;
    Vec2 poscheck;  // The last corner.
};
