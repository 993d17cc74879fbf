// A fixture that plays the real game, in this process, as playtest does.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/store/Store.h"
#include "platform/TemporaryFolder.h"
#include "playtest/Driver.h"

/// Whatever cannot be done throws, which fails the test with the reason.
class GameTest : public testing::Test {
protected:
    static constexpr int kSecond = Time::kTicksPerSecond;

    // Starting. The first scene is built, and no tick has run. Launching again ends the running game first.

    /// With playtest's options, as `Launch({"--size", "800x600"})`.
    void Launch(std::vector<std::string> arguments = {});
    /// The level scene alone, on the text of a level file.
    void LaunchLevel(std::string_view toml, std::vector<std::string> arguments = {});
    /// Quits and starts again with the same options and data folder; the clock goes on from where it was.
    void Restart();
    /// Quits as the game does, saving.
    void Quit() { driver.reset(); }
    /// Puts a value in the save that the next launch will find.
    void Preset(const std::string& key, Store::Value value);
    /// Empties the data folder, for the next row of a table.
    void Wipe();
    const std::filesystem::path& DataFolder() const { return data.Path(); }

    // Playing.

    /// Playtest commands, apart by line breaks or semicolons: `Do("down right; step 30; up right")`. Returns
    /// the last answer.
    std::string Do(std::string_view commands);
    void Step(int ticks = 1) { driver->Step(ticks); }
    /// Steps until the condition holds; false if it still does not after `limit` ticks.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, int limit = 10 * kSecond);
    /// Waits until a finger can reach the button, as "Shop.Buy", then taps it.
    void Tap(std::string_view name, int index = 0);
    /// Waits until that scene is showing.
    void AwaitScene(std::string_view name);

    // Watching.

    static const std::string& Scene() { return Engine::Current().scenes.CurrentName(); }
    /// Every component of that type, on or off, in the order of their objects' creation.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (const GameObject* object : Engine::Current().scenes.AllObjects()) {
            if (T* component = object->Get<T>()) found.push_back(component);
        }
        return found;
    }
    /// Those whose objects are on.
    template <class T>
    static std::vector<T*> FindActive() {
        std::vector<T*> found = FindAll<T>();
        std::erase_if(found, [](const T* component) { return !component->Object().ActiveInHierarchy(); });
        return found;
    }
    template <class T>
    static T& Find(size_t index = 0) {
        const std::vector<T*> found = FindAll<T>();
        if (index >= found.size()) FailToFind(typeid(T), index);
        return *found[index];
    }
    /// The names of the buttons that a finger can reach.
    std::vector<std::string> Buttons() const;
    bool CanTap(std::string_view name) const;
    std::vector<std::string> Texts() const { return driver->Texts(); }
    /// Since the launch or the last `ClearLog`.
    const std::vector<std::string>& Sounds() const { return driver->Logged().sounds; }
    const std::vector<std::string>& Events() const { return driver->Logged().events; }
    const std::vector<std::string>& Links() const { return driver->Logged().links; }
    void ClearLog() { driver->TakeJournal(); }
    void Shot(const std::filesystem::path& png) const { driver->Shot(png); }

private:
    [[noreturn]] static void FailToFind(const std::type_info& type, size_t index);

    TemporaryFolder data, levels;
    Options launched;

protected:
    std::optional<Driver> driver;
};
