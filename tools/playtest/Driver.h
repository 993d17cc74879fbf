// The real game without window or sound, played through fingers and watched from outside.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/Game.h"
#include "engine/input/Input.h"

/// A command that cannot be done. The game is unharmed and goes on.
struct CommandError : std::runtime_error {
    using runtime_error::runtime_error;
};

enum class AdSupply { Ready, Empty, Offline };

/// What the game has given out.
struct Journal {
    std::vector<std::string> events, sounds, links;
};

class Driver {
public:
    struct ReachableButton {
        std::string name;
        Vec2 pixel;
    };

    /// Without a data folder nothing is stored. Throws `InputError`.
    explicit Driver(const Options& options);

    /// Stops early when the game quits. No other thread is left afterwards, so the process may fork.
    void Step(int ticks = 1);
    bool Quitting() const;

    /// Puts a finger on the on-screen button for that key, or lifts it.
    void Hold(Key key, bool down);
    /// Lifts every finger that `Hold` put down.
    void LetGo();
    /// Touches the `index`-th reachable button of that name, and runs the ticks of press and release.
    void Tap(std::string_view name, int index = 0);
    void Back();
    void MoveClock(std::chrono::microseconds by) { clockShift += by; }
    void SetAds(AdSupply supply);

    std::vector<ReachableButton> Buttons() const;
    std::vector<std::string> Texts() const;
    const Journal& Logged() const { return journal; }
    /// What happened since the last call.
    Journal TakeJournal() { return std::exchange(journal, {}); }
    void Shot(const std::filesystem::path& file) const;

private:
    class ScriptedDevice;
    class ClipRecorder;

    Journal journal;
    std::chrono::microseconds clockShift{};
    bool online = true;
    std::map<Key, Vec2> fingers;
    Game game;  // Last: its clients use the fields above for as long as it lives.
};
