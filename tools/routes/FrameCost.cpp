/*
 * Plays a level's route and keeps the highest cost seen in a frame. `AlongTheRoute` owns the game
 * and reads the file, while `MeasureFrames` gives it a callback that must step the driver itself
 * before it looks at the frame.
 */
#include "routes/FrameCost.h"

#include <fstream>
#include <sstream>

#include "core/level/GameController.h"
#include "engine/render/FrameBuilder.h"
#include "playtest/Commands.h"

namespace {

bool InPlay() {
    if (!GameController::Playing()) return false;
    const Ref<GameObject>& banner = GameController::instance->bossBanner;
    return !banner || !banner->ActiveInHierarchy();
}

}  // namespace

void AlongTheRoute(const TestLevel& level, const std::function<void(Driver&)>& tick, Vec2 screen) {
    Options options = OptionsFor(level);
    options.screenSize = screen;
    Driver driver(options);
    std::ifstream route(RouteFile(level));
    for (std::string line; std::getline(route, line);) {
        std::istringstream words(line);
        std::string command;
        // Steps are taken apart here so that the callback runs once for each tick; other lines go
        // to `RunCommand` whole.
        if (int ticks = 0; words >> command >> ticks && command == "step") {
            while (ticks-- > 0) tick(driver);
        } else {
            RunCommand(driver, line);
        }
    }
}

FrameCost MeasureFrames(const TestLevel& level, Vec2 screen, int stride, float closeScreens) {
    constexpr float kMiB = 1 << 20;
    FrameCost cost;
    FrameBuilder frames;
    bool close = false;
    const auto tick = [&](Driver& driver) {
        driver.Step();
        if (!InPlay() || (!close && Time::Tick() % stride != 0)) return;
        const DrawList& frame = frames.Build(screen);
        const float screens = frame.Coverage();
        // With a stride of 4 and a limit of 3, a frame of 3.2 screens at tick 8 brings in tick 9
        // too, and so on until one fills 3 or less.
        close = screens > closeScreens;
        std::set<const AtlasPage*> pages;
        int calls = 0;
        size_t bytes = 0;
        for (const DrawBatch& batch : frame.Batches()) {
            calls += batch.opacity < 1 ? 2 : 1;
            // A page's memory counts once a frame, however many batches draw from it.
            if (!pages.insert(batch.page).second) continue;
            bytes += batch.page->Bytes();
            cost.pages.insert(batch.page->file.parent_path().filename() / batch.page->file.filename());
        }
        // The three peaks are kept apart and may come from different frames.
        cost.drawCalls = std::max(cost.drawCalls, calls);
        cost.screens = std::max(cost.screens, screens);
        cost.textureMiB = std::max(cost.textureMiB, float(bytes) / kMiB);
    };
    AlongTheRoute(level, tick, screen);
    return cost;
}
