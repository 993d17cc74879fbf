// A long run of the monkey: one player after another, each with a save, a screen and restarts of their own.
#pragma once

#include "engine/store/SaveFile.h"
#include "monkey/Inspector.h"

/// The save of a player who has won that many levels.
SaveFile::Values AdvancedSave(int levelsWon, Random& dice);

struct RampagePlan {
    uint64_t seed = 1;  ///< The same seed gives the same run.
    int minutes = 10;
    bool oneSitting = false;
    std::string faultShot;  ///< Where to draw the screen at a fault, if anywhere.
};

/// Throws `GameFault`.
void Rampage(const RampagePlan& plan, Findings& findings);
