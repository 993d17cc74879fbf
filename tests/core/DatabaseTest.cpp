/*
 * Checks the stored campaign progress: which levels are open, the best stars of each, and what
 * survives damaged text. Win reports a result the way a finished level does, and Row condenses a
 * map into ten letters for comparison. A new Start in the middle of a test reads everything back
 * from KEY_ITEM_MAPS, so the rows checked after it show what was really stored.
 */
#include "core/progress/Database.h"

#include <nlohmann/json.hpp>

#include "core/config/GameConfig.h"
#include "support/StartedGameTest.h"

using namespace testing;

class DatabaseTest : public StartedGameTest {
protected:
    using Told = std::pair<bool, int>;

    static std::vector<ItemLevelModel>& Levels(TypeMap map) {
        return *Database::Instance->GetListItemLevelModel(map);
    }
    /// A letter a level: '.' closed, 'o' open and never won, else its stars.
    static std::string Row(TypeMap map) {
        std::string row;
        for (const ItemLevelModel& level : Levels(map)) {
            // A closed level shows as a dot whatever its stars; an open one with a negative star
            // count has not been won.
            row += !level.isOpen ? '.' : level.numberStar < 0 ? 'o' : char('0' + level.numberStar);
        }
        return row;
    }
    // SaveMapDataModel works on the selected level, so that is set first. The callbacks write into
    // a local variable and so must run before the call returns; told starts as false and 0.
    static Told Win(TypeMap map, size_t index, int stars) {
        Told told;
        Database::Instance->itemLevelSelected = &Levels(map)[index];
        Database::Instance->SaveMapDataModel(stars,
                                             Callback<bool>::Unowned([&](bool first) { told.first = first; }),
                                             Callback<int>::Unowned([&](int more) { told.second = more; }));
        return told;
    }
    static void WinMap(TypeMap map, size_t levels = 10) {
        // The stars cycle through 0 to 3, so a fully won map reads 0123012301.
        for (size_t index = 0; index < levels; ++index) Win(map, index, int(index % 4));
    }
};

TEST_F(DatabaseTest, AFirstRunStoresFiveMapsWithOneOpenLevel) {
    Start();
    std::string expected = R"({"itemMapModels":[)";
    // The maps stand in playing order, which is not the order of their type numbers.
    for (const auto& [name, type] :
         {std::pair{"Forest", 3}, {"Snow", 6}, {"Cave", 1}, {"House", 4}, {"Desert", 2}}) {
        expected += fmt::format(R"({{"name":"{}","typeMap":{},"itemLevelModels":[)", name, type);
        for (int i = 0; i < 10; ++i) {
            // Only the first level of type 3, the forest, starts open; a star count of -1 marks a
            // level not yet won.
            expected += fmt::format(R"({{"nameLevel":"Level_{}","indexLevel":{},"isOpen":{},"numberStar":-1,)"
                                    R"("currentPlay":false,"typeMap":{}}}{})",
                                    i + 1, i, type == 3 && i == 0, type, i < 9 ? "," : "]},");
        }
    }
    // Each map ends in a comma, and the last one has to go before the list is closed.
    expected.pop_back();
    EXPECT_EQ(Store::GetString("KEY_ITEM_MAPS"), expected + "]}");
    EXPECT_EQ(LinesWith("damaged"), 0);
}

TEST_F(DatabaseTest, OnlyABetterWinIsKept) {
    Start();
    // The first value tells a first win, the second the change against the best so far. A first
    // win with 0 stars gives 0, not 1, though -1 was stored; going from 2 to 3 gives 1, and a win
    // with 1 after 3 gives -2 and leaves the 3 in place.
    EXPECT_EQ(Win(TypeMap::FOREST, 0, 0), Told(true, 0));
    EXPECT_EQ(Win(TypeMap::FOREST, 1, 2), Told(true, 2));
    EXPECT_EQ(Win(TypeMap::FOREST, 1, 3), Told(false, 1));
    EXPECT_EQ(Win(TypeMap::FOREST, 1, 1), Told(false, -2));
    Start();
    EXPECT_EQ(Row(TypeMap::FOREST), "03o.......");
    // After a new start no level is selected, and asking for the next one must leave it so.
    Database::Instance->GetNextLevel();
    EXPECT_EQ(Database::Selected(), nullptr);
}

TEST_F(DatabaseTest, FinishingTheNewestMapOpensTheNextInPlayingOrder) {
    Start();
    int finished = 0;
    for (const TypeMap map :
         {TypeMap::FOREST, TypeMap::SNOW, TypeMap::CAVE, TypeMap::HOUSE, TypeMap::DESERT}) {
        EXPECT_EQ(Row(map), "o.........");
        WinMap(map);
        // WinMap left the tenth level with one star; winning it again shows that a repeated win
        // leads on as well.
        Win(map, 9, 3);
        Database::Instance->GetNextLevel();
        // After the tenth level the selection goes back to the first level of the same map. That
        // the next map has opened shows in the Row check of the following round.
        EXPECT_EQ(Database::Selected(), &Levels(map)[0]);
        Start();
        EXPECT_EQ(Database::Instance->mapPlaying, ++finished);
    }
}

TEST_F(DatabaseTest, TheTestSwitchesOpenLevelsWithoutStoring) {
    Launch();
    // The switch is set between Launch and the first Step. Its value is an index, so 2 opens three
    // levels.
    GameConfig::Instance->SetLevelCurrentSnow = 2;
    Step();
    EXPECT_EQ(Row(TypeMap::SNOW), "ooo.......");
    Launch();
    GameConfig::Instance->OpenAllMap = true;
    Step();
    EXPECT_EQ(Row(TypeMap::DESERT), "oooooooooo");
    Start();
    EXPECT_EQ(Row(TypeMap::SNOW), "..........");
}

TEST_F(DatabaseTest, DamageCostsOnlyWhatCannotBeReadAndNeverBlocksTheWayOn) {
    Start();
    WinMap(TypeMap::FOREST);
    WinMap(TypeMap::SNOW, 3);
    const std::string sound = Store::GetString("KEY_ITEM_MAPS");
    // Applies one JSON Patch operation to the sound text. Index 0 in the path is the forest and 1
    // the snow; remove has no use for the value, so it may stay null.
    const auto patched = [&](const char* op, const std::string& path, const nlohmann::json& value = {}) {
        return nlohmann::json::parse(sound)
            .patch({{{"op", op}, {"path", "/itemMapModels" + path}, {"value", value}}})
            .dump();
    };
    // A lost result comes back as an open level. Snow reads 012o when sound; without its second
    // level it becomes 0o2o, and a star count that is not a number turns only that level into o. A
    // forest that is lost as a whole returns with all ten levels open, so the player can go on
    // from any of them.
    const struct {
        std::string text, forest, snow;
    } cases[]{
        {"garbage", "oooooooooo", "o........."},
        {std::string(100000, '['), "oooooooooo", "o........."},
        {sound.substr(0, sound.find("Level_3", sound.find("Snow"))), "0123012301", "01o......."},
        {patched("remove", "/0"), "oooooooooo", "012o......"},
        {patched("remove", "/1/itemLevelModels/1"), "0123012301", "0o2o......"},
        {patched("remove", "/1/itemLevelModels/3"), "0123012301", "012o......"},
        {patched("replace", "/0/itemLevelModels/2/numberStar", "two"), "01o3012301", "012o......"},
        {patched("replace", "/0/itemLevelModels/2/indexLevel", 40), "01o3012301", "012o......"},
        {patched("replace", "/1/typeMap", 99), "0123012301", "o........."},
    };
    for (const auto& [text, forest, snow] : cases) {
        SCOPED_TRACE(forest + " " + snow);
        ForgetLines();
        Preset("KEY_ITEM_MAPS", text);
        Start();
        Start();  // The mended text is sound.
        EXPECT_EQ(Row(TypeMap::FOREST), forest);
        EXPECT_EQ(Row(TypeMap::SNOW), snow);
        EXPECT_EQ(Row(TypeMap::DESERT), "..........");
        EXPECT_EQ(Store::GetString("KEY_ITEM_MAPS_DAMAGED"), text);
        // Two starts but one report: the second start found nothing left to mend.
        EXPECT_EQ(LinesWith("is damaged"), 1);
    }
}
