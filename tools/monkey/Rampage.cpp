/*
 * Fills a number of game minutes with one simulated player after another. Each player has a
 * temporary folder, perhaps a save with progress in it, and one or more launches, each with its
 * own `Driver` and `Monkey`. `findings.ticks`, which the inspector raises at each check, is the
 * clock that both loops compare with. One `Random` goes through all of it, so the order of the
 * throws is part of what a seed repeats. The wins gathered so far steer which save the next player
 * gets.
 */
#include "monkey/Rampage.h"

#include <fstream>

#include "core/DataString.h"
#include "core/config/ConfigRecords.h"
#include "core/config/MapConfig.h"
#include "core/level/ChosenLevel.h"
#include "core/progress/Database.h"
#include "monkey/Monkey.h"
#include "platform/TemporaryFolder.h"
#include "playtest/Json.h"
#include "routes/Route.h"

namespace {

constexpr int kMinute = 60 * Time::kTicksPerSecond;
constexpr int kFewestPlayers = 4, kOneFreshIn = 8, kLongestStay = 12 * kMinute;
/// Mostly the shape on which the routes hold.
constexpr std::array<Vec2, 6> kScreens{
    {{1280, 720}, {1280, 720}, {1920, 1080}, {960, 540}, {1024, 768}, {2400, 1080}}};

/// Turns on the interstitials and the rating prompts.
std::string WriteRemoteConfig(const std::filesystem::path& folder, Random& dice) {
    const std::filesystem::path file = folder / "remote.json";
    const Json rate{{"percentShowPopupRateOnMapScene", 50},
                    {"timeDelayShowPopupRateOnMapScene", dice.Range(0, 4)},
                    {"rateLevelStartOnGameWin", 1},
                    {"ratePercentOnGameWin", 50}};
    Json ads;
    for (const auto& field : PercentAds::Fields()) ads[std::string(field.name)] = dice.Range(0, 100);
    // Set after the loop, so that it replaces any random value under the same name.
    ads["levelAdsDefault"] = 0;
    // The inner objects are dumped first: each setting is a string that holds JSON, not a nested
    // object.
    std::ofstream(file) << Json{{"JsonAds", Json{{"MenuAds", ads}}.dump()},
                                {"JsonRate", Json{{"MenuRate", rate}}.dump()}};
    return "file://" + file.string();
}

/// Any number when there is none left.
int LevelsBeforeAnUnwonOne(const Coverage& coverage, Random& dice) {
    const std::vector<TestLevel> levels = CampaignLevels();
    const int count = int(levels.size()), start = dice.Range(0, count);
    for (int i = 0; i < count; ++i) {
        // The first is the tutorial.
        const int place = (start + i) % count;
        // The search wraps round: of 20 levels and from 18, it looks at 18, 19, 0, 1 and so on.
        // For an unwon level at place 7 it returns 6. `at` throws if `wins` has no entry for a
        // level, so the tally must know them all beforehand.
        if (place > 0 && coverage.wins.at(NameOf(levels[size_t(place)])) == 0) return place - 1;
    }
    return start;
}

void PlayAsOnePlayer(const RampagePlan& plan, bool fresh, int64_t until, Random& dice, Findings& findings) {
    // It outlives every driver below, so a restarted game finds the save of the launch before.
    const TemporaryFolder folder;
    Options options{.dataFolder = folder.Path(),
                    .screenSize = kScreens[size_t(dice.Range(0, int(kScreens.size())))]};
    if (!fresh)
        SaveFile(folder.Path()).Write(AdvancedSave(LevelsBeforeAnUnwonOne(findings.coverage, dice), dice));
    if (dice.Chance(60)) options.launch.remoteConfigUrl = WriteRemoteConfig(folder.Path(), dice);
    const bool restarts = !plan.oneSitting && dice.Chance(50);
    while (findings.ticks < until) {
        options.seed = uint64_t(dice.Range(0, std::numeric_limits<int>::max()));
        Driver driver(options);
        const int left = int(until - findings.ticks);
        try {
            Monkey(driver, dice, findings).Play(restarts ? std::min(left, dice.Range(1, 6 * kMinute)) : left);
        } catch (const GameFault&) {
            // The shot needs the driver that met the fault, which is gone once the exception
            // leaves this loop.
            if (!plan.faultShot.empty()) driver.Shot(plan.faultShot);
            throw;
        }
        // Read while the driver still lives, so that the next launch starts at the time this one
        // had reached, clock jumps included.
        options.now = Device::Current().Now();
    }
}

}  // namespace

SaveFile::Values AdvancedSave(int levelsWon, Random& dice) {
    MapDataModel progress = MapConfig::Instance().mapDataModel;
    int place = 0;
    for (const TypeMap typeMap : kMapOrder) {
        for (ItemLevelModel& level : progress.Find(typeMap)->itemLevelModels) {
            const int stars = dice.Chance(90) ? ItemLevelModel::kMostStars : 1;
            const int index = place % LevelId::kPerMap;
            level.Init(place < levelsWon ? stars : 0, index, typeMap);
            // The last level of a map keeps no stars, even when it counts as won.
            if (place < levelsWon && index == LevelId::kPerMap - 1) level.numberStar = 0;
            // Opens the won levels and the next one: with 3 won, places 0 to 3 are open. The
            // increment comes after the comparison.
            level.isOpen = place++ <= levelsWon;
        }
    }
    const auto someOrNone = [&](int limit) { return dice.Chance(30) ? 0 : dice.Range(0, limit); };
    return {{DataString::FIRST_SIGNIN, 1},
            {DataString::FIRST_PLAY, 2},
            {DataString::VERSION_UPDATE, "1.0"},
            {DataString::COIN, someOrNone(3000)},
            {DataString::ALIVE, someOrNone(5)},
            {DataString::BUMERANG, someOrNone(40)},
            {Database::KEY_SAVE_MAP_PLAYING, levelsWon / LevelId::kPerMap},
            {Database::KEY_ITEM_MAPS, progress.ToJson()}};
}

void Rampage(const RampagePlan& plan, Findings& findings) {
    Random dice(plan.seed);
    const int64_t ticks = int64_t(plan.minutes) * kMinute, end = findings.ticks + ticks;
    // Ten minutes give each player 2.5; from 48 minutes on the limit of 12 holds, and more players
    // come instead.
    const int64_t stay = plan.oneSitting ? ticks : std::min<int64_t>(ticks / kFewestPlayers, kLongestStay);
    // Players 0, 8, 16 and so on start without a save.
    for (int player = 0; findings.ticks < end; ++player)
        PlayAsOnePlayer(plan, player % kOneFreshIn == 0, std::min(end, findings.ticks + stay), dice,
                        findings);
}
