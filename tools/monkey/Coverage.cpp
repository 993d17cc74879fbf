/*
 * Keeps tallies by name of what a run could meet and how often it did. A name entered with 0 is
 * known but not yet met, which lets the report say what was missed. SurveyScene and Glance enter
 * names and raise counts as the game goes on; Variety and Report only read them.
 */
#include "monkey/Coverage.h"

#include <fmt/format.h>
#include "core/level/GameController.h"
#include "engine/ui/Button.h"
#include "popups/Popup.h"
#include "routes/Route.h"

namespace {

std::string LevelName() {
    return NameOf(AsTestLevel(ChosenLevel()));
}

int Met(const Coverage::Tally& tally) {
    return int(std::ranges::count_if(tally, [](const auto& entry) { return entry.second > 0; }));
}

// With a at 1 and b and c at 0, the title is followed by "1 of 3; not b, c".
std::string Line(std::string_view title, const Coverage::Tally& tally) {
    std::string missed;
    for (const auto& [name, times] : tally) {
        if (times == 0) missed += (missed.empty() ? "; not " : ", ") + name;
    }
    return fmt::format("{}: {} of {}{}\n", title, Met(tally), tally.size(), missed);
}

}  // namespace

Coverage::Coverage() {
    // Entered at 0 so that levels the run never reaches are still listed as missed.
    for (const TestLevel& level : CampaignLevels()) levels[NameOf(level)] = wins[NameOf(level)] = 0;
}

void Coverage::SurveyScene() {
    ++scenes[Engine::Current().scenes.CurrentName()];
    if (GameController::instance) ++levels[LevelName()];
    for (const GameObject* object : Engine::Current().scenes.AllObjects()) {
        // A count that is already there stays as it is.
        if (const Popup* window = object->Get<Popup>()) windows.try_emplace(ClassName(typeid(*window)));
        if (const Button* button = object->Get<Button>(); button && !button->name.empty())
            buttons.try_emplace(button->name);
    }
}

void Coverage::Glance() {
    for (const GameObject* object : Engine::Current().scenes.AllObjects()) {
        // Adds one at each glance, so a window that stays open is counted again.
        if (const Popup* window = object->ActiveInHierarchy() ? object->Get<Popup>() : nullptr)
            ++windows[ClassName(typeid(*window))];
    }
    const GameController* level = GameController::instance.Get();
    if (level && (level->Won() || (GameController::tutorial && level->Stars() == LevelHud::kStars))) {
        // The choice moves on to the next level before this one is left.
        const LevelId chosen = ChosenLevel();
        // LevelName goes by the choice: once level 3 is won and the choice has moved on to 4, the
        // win would be credited to 4.
        if (chosen.number == level->level && chosen.tutorial == GameController::tutorial) ++wins[LevelName()];
    }
}

int Coverage::Variety() const {
    // Repeats add nothing, so the sum rises only when something new is met.
    return Met(scenes) + Met(levels) + Met(wins) + Met(windows) + Met(buttons);
}

std::string Coverage::Report() const {
    return Line("scenes", scenes) + Line("levels played", levels) + Line("levels won", wins) +
           Line("windows opened", windows) + Line("buttons pressed", buttons);
}
