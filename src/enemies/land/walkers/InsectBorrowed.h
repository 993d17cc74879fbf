// A thorny walker that cannot be stomped. One boomerang only stuns it, and it still hurts; a second kills.
#pragma once

#include "enemies/land/walkers/Walker.h"

class InsectBorrowed : public Walker {
public:
    InsectBorrowed();

private:
    void OnTouched() override;
    void DeadGun(bool fromRight) override;
    /// Kills it outright, stunned or not.
    void DeadFull(bool fromRight);
    void Fling(bool fromRight);
};
