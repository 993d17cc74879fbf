/*
 * Works out which level to play, from the stored selection when there is a database and from the
 * test settings otherwise, and names the container that holds it.
 */
#include "core/level/ChosenLevel.h"

#include "core/DataString.h"
#include "core/level/GameController.h"
#include "core/progress/DataPlayer.h"
#include "core/progress/Database.h"

namespace {

constexpr LevelId kTutorial{.tutorial = true};

}  // namespace

std::string LevelId::ContainerName() const {
    using namespace DataString;
    // The theme's number is the index, so the order here must follow Theme.
    constexpr std::array<const char*, 5> kNames{FOREST, SNOW, CAVE, HOUSE, DESERT};
    return tutorial ? TUTORIAL : kNames[size_t(theme)];
}

LevelId ChosenLevel() {
    if (!Database::Instance) {
        if (GameController::themeTest == GameController::ThemeTest::tutorial) return kTutorial;
        // ThemeTest has the tutorial at 0, so its snow, 2, becomes theme 1.
        return {Theme(int(GameController::themeTest) - 1), GameController::levelTest};
    }
    const ItemLevelModel* selected = Database::Selected();
    if (DataPlayer::tutorial == 0 || !selected) return kTutorial;
    // The stored index counts from 0 and the level number from 1: index 4 is level 5.
    return {ThemeOf(selected->typeMap).value_or(Theme::Forest), selected->indexLevel + 1};
}

Theme CurrentTheme() {
    return ChosenLevel().theme;
}
