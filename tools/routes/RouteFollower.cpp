/*
 * Feeds a recorded route to a game that is already running, one tick for each call of `Step`.
 * `tick` counts the ticks run, and `nextChange` is the tick at which the next lines of the route
 * are due. The constructor pins the seed and notes the usual fade, which the destructor puts back.
 */
#include "routes/RouteFollower.h"

#include <fstream>

#include "core/flow/LoadingSceneCanvas.h"
#include "core/level/GameController.h"
#include "core/progress/DataPlayer.h"
#include "playtest/Commands.h"
#include "routes/Route.h"

namespace {

/// When a level that runs alone places its hero, and when it lets him appear.
constexpr int kPlacingTick = 24, kAppearingTick = 30;

std::string RouteOfChosenLevel() {
    const std::ifstream file(RouteFile(AsTestLevel(ChosenLevel())));
    // A file that cannot be read gives an empty route, and the first `Step` then returns false.
    return (std::ostringstream() << file.rdbuf()).str();
}

}  // namespace

bool RouteFollower::LevelArrives() {
    Scenes& scenes = Engine::Current().scenes;
    const auto before = scenes.LoadCount();
    scenes.CompleteLoad();
    // The count tells whether a scene was built at all, and the instance whether it is a level.
    return scenes.LoadCount() != before && GameController::instance;
}

RouteFollower::RouteFollower(Driver& driver)
    : driver(driver),
      route(RouteOfChosenLevel()),
      boomerangsBrought(DataPlayer::bumerang),
      usualFade(LoadingSceneCanvas::Instance->speedSwitchScene) {
    // `OptionsFor` leaves the seed at its default, so this is the one that the route was replayed
    // with.
    Random::Play() = Random(Options().seed);
}

RouteFollower::~RouteFollower() {
    LoadingSceneCanvas::Instance->speedSwitchScene = usualFade;
    driver.LetGo();
}

bool RouteFollower::Step() {
    ReadUpToNextStep();
    // Still equal after reading means that no step was left to move `nextChange` on.
    if (tick == nextChange || !GameController::instance) return false;
    // Decided anew each tick, since the hero may pick up or use up boomerangs in the middle of a
    // step.
    driver.Hold(Key::Attack, throwing && DataPlayer::bumerang > boomerangsBrought);
    PaceCover();
    driver.Step();
    ++tick;
    return true;
}

void RouteFollower::ReadUpToNextStep() {
    // The tick is tested before `getline`, or a line would be lost. After "step 6" at tick 0,
    // reading resumes at tick 6; "step 0" lets it run on.
    for (std::string line; tick == nextChange && std::getline(route, line);) {
        if (constexpr std::string_view kStep = "step "; line.starts_with(kStep)) {
            nextChange += std::stoi(line.substr(kStep.size()));
        } else if (line == "down attack" || line == "up attack") {
            throwing = line.starts_with("down");
        } else {
            RunCommand(driver, line);
        }
    }
}

// The fade to black starts at the end of the first tick, and the fade from it when the hero is placed.
void RouteFollower::PaceCover() const {
    float& fade = LoadingSceneCanvas::Instance->speedSwitchScene;
    // 23 steps from the end of the first tick reach tick 24, and the 6 set next reach tick 30.
    if (tick == 0) fade = (kPlacingTick - 1) * Time::kStep;
    if (tick == 1) fade = (kAppearingTick - kPlacingTick) * Time::kStep;
    if (tick == kAppearingTick) fade = usualFade;
}
