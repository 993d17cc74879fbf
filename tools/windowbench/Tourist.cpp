/*
 * Plays the game from within, mostly through its own buttons and keys, and prints memory and frame
 * cost at each stop. Tap waits for a named button and touches it, and Follow replays a route file
 * as key events; both are coroutines that hand control back to the game while they wait. Update
 * runs beside them and records the dearest frame while Follow has onRoute set. Report prints that
 * figure and clears it, so each report covers the stretch since the one before.
 */
#include "windowbench/Tourist.h"

#include <fmt/format.h>

#include <ctime>
#include <fstream>
#include <map>

#include "core/config/GameConfig.h"
#include "core/level/GameController.h"
#include "core/progress/DataPlayer.h"
#include "core/progress/Database.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "routes/Route.h"

namespace {

constexpr int kPatience = 30 * Time::kTicksPerSecond;
constexpr int kPlentyOfLives = 99;
constexpr Wait kGlance = Wait::RealSeconds(1.5f);

/// A figure of /proc/self/status.
double Mebibytes(std::string_view field) {
    // The field name needs its colon, since words are split at blanks: "VmRSS: 204800 kB" gives
    // 204800 / 1024 = 200. A name that never turns up gives 0.
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == field) status >> kibibytes;
    }
    return kibibytes / 1024;
}

double MillisecondsWorked() {
    timespec time{};
    // Processor time of this thread alone, so sleeping between frames adds nothing.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

std::optional<Vec2> PixelOf(std::string_view name, int index = 0) {
    for (const auto& [button, pixel] : Button::Reachable()) {
        // The index is counted down only on a matching name: index 2 passes over two buttons of
        // that name and returns the third.
        if (button->name == name && index-- == 0) return pixel;
    }
    return {};
}

void Touch(Vec2 pixel) {
    for (const TouchPhase phase : {TouchPhase::Down, TouchPhase::Up}) Input::FeedTouch(0, phase, pixel);
}

}  // namespace

Routine Tourist::VisitEverything() {
    co_await kGlance;
    Report("splash");
    while (!PixelOf("HomeScene.OnTapToPlay")) co_await kGlance;
    Report("home");
    GameConfig& config = *GameConfig::Instance;
    config.percentShowDailyReward = config.percentShowSpin = 0;
    config.percentRate = {};
    config.percentAds = {};
    for (const TypeMap map : kMapOrder) Database::Instance->OpenMap(map, LevelId::kPerMap - 1);
    co_await Tap("HomeScene.OnTapToPlay");
    while (!GameController::Playing()) co_await kGlance;
    Report("first story");
    GameController::instance->EndTut();
    co_await Tap("PopupTutorial.TapToContinue");

    co_await VisitMap();
    co_await Tap("ItemLevel.OnItemOnClick");
    co_await Tap("PopupLevel.OnPlayClick");
    co_await Win(ParseLevel("forest:1"));
    // Buttons count from 0 and levels from 1, so this index belongs to forest:10.
    co_await Tap("ItemLevel.OnItemOnClick", LevelId::kPerMap - 1);
    co_await Win(ParseLevel("forest:10"));
    co_await Tap("ScrollSnapRect.OnNextClick");
    Report("map again");
    Engine::Current().Quit();
}

Routine Tourist::VisitLevel(TestLevel level) {
    // Ticks gone by before this routine starts are taken off the route's first steps.
    co_await Follow(level, int(Time::Tick()));
    Report(NameOf(level) + (GameController::instance->Won() ? "" : ", not won"));
    Engine::Current().Quit();
}

void Tourist::Update() {
    // lastTickAt moves on off route too, so a route's first frame is not measured from the end of
    // an earlier route.
    const double now = MillisecondsWorked(), before = std::exchange(lastTickAt, now);
    if (onRoute && GameController::Playing()) dearestFrame = std::max(dearestFrame, now - before);
}

Routine Tourist::VisitMap() {
    co_await Tap("TopMap.OnDailyRewardClick");
    co_await Tap("DailyRewardPopUp.Reward");
    co_await Tap("PopupCollectedReward.Exit");
    co_await Tap("DailyRewardPopUp.Exit");
    for (const char* arrow : {"ScrollSnapRect.OnNextClick", "ScrollSnapRect.OnPreviousClick"}) {
        for (size_t page = 1; page < kMapOrder.size(); ++page) co_await Tap(arrow);
    }
    Report("five map pages");
    static constexpr std::pair<const char*, const char*> kWindows[] = {
        {"TopMap.OnSettingClick", "SettingManager.ButtonExit"},
        {"TopMap.OnShopClick", "PopupShop.Exit"},
        {"TopMap.OnAchievementsClick", "AchievementPopUp.Exit"},
        {"MapManager.Spin", "SpinPopUp.Exit"},
        {"Chest.OnOpen", "PopupInfoStar.Exit"}};
    for (const auto& [open, close] : kWindows) {
        co_await Tap(open);
        co_await Tap(close);
    }
    Report("map windows");
}

Routine Tourist::Win(TestLevel level) {
    while (!GameController::Playing()) co_await Wait::NextFrame();
    DataPlayer::alive = kPlentyOfLives;
    co_await Tap("UIController.ButtonPause");
    co_await Tap("SettingManager.ButtonExit");
    co_await Follow(level, 0);
    while (!GameController::instance->Ended() && !GameController::Playing()) co_await Wait::NextFrame();
    if (!GameController::instance->Ended()) GameController::instance->GameWin();
    Report(NameOf(level));
    co_await Tap("PopupWin.ButtonMainMenu");
    while (GameController::instance) co_await kGlance;
    Report(level.number == LevelId::kPerMap ? "win and story" : "win window");
}

Routine Tourist::Follow(TestLevel level, int waited) {
    const std::map<std::string, Key> keys{
        {"left", Key::Left}, {"right", Key::Right}, {"jump", Key::Jump}, {"attack", Key::Attack}};
    onRoute = true;
    std::ifstream route(RouteFile(level));
    for (std::string command, what; route >> command >> what;) {
        // Steps first use up the ticks already waited: with waited at 5, "step 3" leaves 2 and
        // does not pause, then "step 10" gives -8 and waits eight frames. A key stays down across
        // steps until another command releases it.
        if (command != "step")
            Input::FeedKey(keys.at(what), command == "down");
        else
            for (waited -= std::stoi(what); waited < 0; ++waited) co_await Wait::NextFrame();
    }
    // A key still held when the route ends would otherwise stay pressed in whatever follows.
    for (const auto& [name, key] : keys) Input::FeedKey(key, false);
    onRoute = false;
}

Routine Tourist::Tap(std::string name, int index) {
    const int64_t giveUp = Time::Tick() + kPatience;
    while (!PixelOf(name, index)) {
        if (Time::Tick() > giveUp) throw std::runtime_error(name + " never came within reach");
        co_await kGlance;
    }
    // Nothing suspends between the loop's last look and this one, so the button is still there to
    // dereference.
    Touch(*PixelOf(name, index));
    co_await kGlance;
}

void Tourist::Report(const std::string& stop) {
    fmt::print("{:<20}{:6.1f} MiB, at most {:5.1f}", stop, Mebibytes("VmRSS:"), Mebibytes("VmHWM:"));
    if (dearestFrame > 0) fmt::print("; dearest frame of play {:.0f} ms", std::exchange(dearestFrame, 0));
    fmt::print("\n");
    std::fflush(stdout);
    std::ofstream("/proc/self/clear_refs") << 5;  // Starts the high-water mark anew.
}
