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

    static void PutHero(Vec2 place, Vec2 velocity = {}) {
        Hero().SetPosition(place);
        Hero().Object().Get<Body>()->SetVelocity(velocity);
    }
    /// Put there, he reads as rising for a tick; from this high a fall at any speed is seen before it meets.
    static constexpr float kHigh = 2;
    /// The hero falls on the target, steering after it, until he bounces, lands or is hit. True for a bounce.
    bool FallOn(const Collider& target, float speed = 5, float height = 1) {
        const Body& body = *Hero().Object().Get<Body>();
        PutHero({target.Bounds().Centre().x, target.Bounds().max.y + height}, {0, -speed});
        for (int tick = 0; tick < kSecond && body.Velocity().y < 0 && Hero().col->Enabled(); ++tick) {
            if (target.Live()) Hero().SetPosition({target.Bounds().Centre().x, Hero().Position().y});
            Step();
        }
        Step();
        return body.Velocity().y > 1;
    }

    static GameController& Level() { return *GameController::instance; }
    int TimesHeard(std::string_view clip) const { return int(std::ranges::count(Sounds(), clip)); }
};
