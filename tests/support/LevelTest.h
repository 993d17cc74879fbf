// A fixture that plays small levels written in the test.
#pragma once

#include "core/level/GameController.h"
#include "core/progress/DataPlayer.h"
#include "player/hero/PlayerPlatformerController.h"
#include "support/GameTest.h"

class LevelTest : public GameTest {
protected:
    /// The text of one wave. `grid` is a raw string that begins with a line break; `keys` are the wave's own.
    static std::string Wave(std::string_view grid, std::string_view legend = {}, std::string_view keys = {}) {
        return fmt::format("[[wave]]\n{}\ngrid = ['''{}''']\n[wave.legend]\n{}\n", keys, grid, legend);
    }
    /// A grid of that row over a floor whose top is at y = 1.
    static std::string Flat(std::string_view row) {
        return fmt::format("\n{}\n{:#<{}}\n", row, "", row.size());
    }

    /// Launches the level, and waits until the hero is in the player's hands.
    void Play(std::string_view toml, std::vector<std::string> arguments = {}) {
        LaunchLevel(toml, std::move(arguments));
        AwaitPlay();
    }
    void AwaitPlay() { ASSERT_TRUE(StepUntil(GameController::Playing)); }
    /// Holds a direction until the hero has passed that x, and lets go.
    void RunTo(float x) {
        const bool rightwards = x > Hero().Position().x;
        Do(rightwards ? "down right" : "down left");
        ASSERT_TRUE(StepUntil([&] { return (Hero().Position().x > x) == rightwards; }));
        Do(rightwards ? "up right; step 3" : "up left; step 3");
    }
    /// Presses and releases the jump button, which takes two ticks.
    void Jump() { Do("down jump; step 1; up jump; step 1"); }

    static GameController& Level() { return *GameController::instance; }
    int TimesHeard(std::string_view clip) const { return int(std::ranges::count(Sounds(), clip)); }
};
