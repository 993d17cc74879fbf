// A fixture for the managers of the first scene, which also keeps the log.
#pragma once

#include <mutex>
#include <tuple>

#include "core/DataString.h"
#include "core/flow/LoadingSplash.h"
#include "engine/base/Log.h"
#include "support/GameTest.h"

class StartedGameTest : public GameTest {
protected:
    StartedGameTest() {
        Log::SetSink([this](Log::Level, std::string_view line) {
            const std::scoped_lock lock(mutex);
            lines.emplace_back(line);
        });
    }
    ~StartedGameTest() override {
        Quit();
        Log::SetSink({});
    }

    /// Launches as a player who has been here before, and lets every manager start.
    void Start(std::vector<std::string> arguments = {}) {
        Preset(DataString::FIRST_SIGNIN, 1);
        Launch(std::move(arguments));
        Step(kTicksToStart);
    }
    /// Past the splash, to a home screen with nothing on it: what is tested here must not depend on a screen.
    void ReachEmptyHome() {
        Engine::Current().scenes.Register(DataString::HOME_SCENE, [](GameObject&) {});
        AwaitScene(DataString::HOME_SCENE);
        LoadingSplash::Instance->Hide();
        ASSERT_TRUE(StepUntil([] { return !LoadingSplash::Instance; }));
    }

    /// How many lines since the last `ForgetLines` hold that text.
    int LinesWith(std::string_view text) {
        const std::scoped_lock lock(mutex);
        return int(std::ranges::count_if(
            lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
    void ForgetLines() {
        const std::scoped_lock lock(mutex);
        lines.clear();
    }

    /// Adds a later copy of each of these managers, and expects each copy to destroy itself and leave the
    /// first in its place.
    template <class... Managers>
    void ExpectLaterCopiesMakeWay() {
        const std::tuple<::Ref<Managers>...> firsts{Managers::Instance...};
        std::vector<::Ref<GameObject>> copies;
        (copies.emplace_back(AddCopy<Managers>()), ...);
        Step();
        for (const ::Ref<GameObject>& copy : copies) EXPECT_FALSE(copy);
        EXPECT_TRUE(firsts == std::tuple<::Ref<Managers>...>{Managers::Instance...});
    }

    /// A callback that adds one to `calls`.
    static Callback<> Counting(int& calls) {
        return Callback<>::Unowned([&calls] { ++calls; });
    }

    static constexpr int kTicksToStart = 4;

private:
    template <class Manager>
    static GameObject& AddCopy() {
        GameObject& copy = Engine::Current().scenes.Root().AddChild("Copy");
        copy.Add<Manager>();
        return copy;
    }

    std::mutex mutex;
    std::vector<std::string> lines;
};
