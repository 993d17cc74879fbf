/*
 * Checks how achievement progress is counted, stored as JSON under ACHIEVEMENT and mended after
 * damage. Tests change the live catalogue through Of and RaiseAchievement, then compare it with
 * the stored text before and after a new start. Raising an unfinished achievement stores the
 * catalogue, while a direct write to a record waits for the next save.
 */
#include <nlohmann/json.hpp>

#include "core/progress/AchievementsDictionary.h"
#include "support/StartedGameTest.h"

using namespace testing;

class AchievementsTest : public StartedGameTest {
protected:
    // Hands out the live record by reference, so a test can also write to it. It is looked up anew
    // for each use and not held across a restart.
    static AchievementInformation& Of(Species species) {
        return AchievementsDictionary::Achievement(species).achievementInformation;
    }
    static std::string Stored() { return Store::GetString("ACHIEVEMENT"); }
};

TEST_F(AchievementsTest, TheCatalogueIsInNaturalOrderAndEveryLadderCanBeClimbed) {
    Start();
    const std::vector<Achievement*> list = AchievementsDictionary::ListAchievement();
    ASSERT_EQ(list.size(), 13);
    EXPECT_EQ(list[1]->achievementInformation.species, Species::CollectStar);
    EXPECT_EQ(list[12]->achievementInformation.species, Species::KillSpider);
    // Progress stops at the last target, so no earlier one may be higher.
    for (const Achievement* achievement : list) {
        EXPECT_TRUE(std::ranges::is_sorted(achievement->achievementInformation.count, {}, &Mission::number));
    }
    EXPECT_EQ(Of(Species::PassLevel).count.back().number, 50);
    EXPECT_EQ(Of(Species::KillBoss).count.back().number, 50);
    // No target may exceed what the campaign can give: 45 levels with three stars each make 135.
    EXPECT_LE(Of(Species::CollectStar).count.back().number, 45 * 3);
}

TEST_F(AchievementsTest, AFirstRunStoresTheWholeCatalogueCompactlyWithMembersInTheirOrder) {
    Start();
    // ordered_json keeps members as they stand in the text; plain json would sort them by name and
    // hide a wrong order.
    const auto table = nlohmann::ordered_json::parse(Stored());
    // dump() without arguments writes no white space, so equality shows that the stored text has
    // none either.
    EXPECT_EQ(table.dump(), Stored());
    const auto keys = [](const nlohmann::ordered_json& object) {
        std::vector<std::string> names;
        for (const auto& [name, value] : object.items()) names.push_back(name);
        return names;
    };
    std::vector<std::string> kinds;
    for (const Achievement* achievement : AchievementsDictionary::ListAchievement())
        kinds.emplace_back(NameOf(achievement->achievementInformation.species));
    EXPECT_EQ(keys(table), kinds);
    for (const auto& [kind, record] : table.items()) {
        SCOPED_TRACE(kind);
        EXPECT_THAT(keys(record), ElementsAre("achievementInformation"));
        const auto& information = record["achievementInformation"];
        EXPECT_THAT(keys(information), ElementsAre("species", "count", "missionComplete", "finish"));
        EXPECT_EQ(information["missionComplete"], 0);
        EXPECT_EQ(information["finish"], 0);
        for (const auto& mission : information["count"]) {
            EXPECT_THAT(keys(mission), ElementsAre("name", "complete", "title", "number", "rewards"));
            EXPECT_EQ(mission["complete"], false);
            for (const auto& reward : mission["rewards"])
                EXPECT_THAT(keys(reward), ElementsAre("name", "species", "count"));
        }
    }
}

TEST_F(AchievementsTest, ProgressStopsOnceItHasPassedTheLastTargetAndSurvivesARestart) {
    Start();
    const int last = Of(Species::CollectCoin).count.back().number;
    // The first call ends one short of the last target, the second passes it and gives last + 9,
    // and the third is ignored because the target is already behind.
    for (const int coins : {last - 1, 10, 10}) RaiseAchievement(Species::CollectCoin, coins);
    RaiseAchievement(Species::KillBat);
    const std::string stored = Stored();
    Restart();
    EXPECT_EQ(Of(Species::CollectCoin).finish, last + 9);
    EXPECT_EQ(Of(Species::KillBat).finish, 1);
    // Saving straight after loading must give the same text, which shows that nothing is lost or
    // reshaped on the way through the store.
    AchievementsDictionary::SaveData();
    EXPECT_EQ(Stored(), stored);
    EXPECT_EQ(LinesWith("damaged"), 0);
}

TEST_F(AchievementsTest, AStoredLadderIsReadLooselyKeptAndWrittenExactly) {
    // The input has member names in odd case, an unknown member x, and missing members. On
    // writing, names take their proper case and order, x is dropped, and gaps are filled: a
    // missing title becomes null, a missing number 0, a missing reward name Gift. The two stored
    // missions stay as they are, and absent achievements such as PassLevel are added behind.
    Preset("ACHIEVEMENT", R"({"KillBat":{"ACHIEVEMENTINFORMATION":{"Finish":2,"x":0,"species":7,"count":[
        {"number":4,"Title":"\"B\"\\\t\u0001é","complete":true,"rewards":[{"species":2,"count":9}]},{"name":"b"}]}}})");
    Start();
    EXPECT_THAT(
        Stored(),
        StartsWith(R"({"KillBat":{"achievementInformation":{"species":7,"count":[{"name":null,)"
                   R"("complete":true,"title":"\"B\"\\\t\u0001é","number":4,"rewards":[{"name":"Gift",)"
                   R"("species":2,"count":9}]},{"name":"b","complete":false,"title":null,"number":0,)"
                   R"("rewards":null}],"missionComplete":0,"finish":2}},"PassLevel":{)"));
}

TEST_F(AchievementsTest, DamageCostsOnlyWhatCannotBeRead) {
    Start();
    // This direct write reaches the store with the RaiseAchievement below, so the sound text holds
    // one claimed mission, two frogs and seven levels.
    Of(Species::KillFrog).missionComplete = 1;
    RaiseAchievement(Species::KillFrog, 2);
    RaiseAchievement(Species::PassLevel, 7);
    const size_t rungs = Of(Species::KillFrog).count.size();
    const std::string sound = Stored();
    // Builds a copy of the sound text with a single member of the KillFrog record replaced.
    const auto withFrog = [&](const std::string& member, const nlohmann::json& value) {
        auto table = nlohmann::json::parse(sound);
        table["KillFrog"]["achievementInformation"][member] = value;
        return table.dump();
    };
    // Expected values tell how far each damage reaches. Text cut off inside KillFrog loses the
    // frogs but keeps the seven levels read before it; an unreadable finish costs only the count
    // and leaves the claimed mission; a negative missionComplete falls back to 0 and leaves the
    // two frogs.
    const struct {
        std::string text;
        int levels, frogs, claimed;
    } cases[]{
        {"", 0, 0, 0},
        {"[4]", 0, 0, 0},
        {sound.substr(0, sound.find("Mission 2", sound.find("KillFrog"))), 7, 0, 0},
        {withFrog("count", nullptr), 7, 2, 1},
        {withFrog("count", {1, 2}), 7, 2, 1},
        {withFrog("finish", "many"), 7, 0, 1},
        {withFrog("missionComplete", -3), 7, 2, 0},
    };
    for (const auto& [text, levels, frogs, claimed] : cases) {
        SCOPED_TRACE(Message() << levels << frogs << claimed);
        ForgetLines();
        Preset("ACHIEVEMENT", text);
        Start();
        Start();  // The mended text is sound.
        EXPECT_EQ(AchievementsDictionary::ListAchievement().size(), 13);
        EXPECT_EQ(Of(Species::PassLevel).finish, levels);
        EXPECT_EQ(Of(Species::KillFrog).finish, frogs);
        EXPECT_EQ(Of(Species::KillFrog).missionComplete, claimed);
        // Whatever happened to the stored missions, the ladder is back at its full length.
        EXPECT_EQ(Of(Species::KillFrog).count.size(), rungs);
        // The damaged text is kept under a key of its own, and the second start must not replace
        // it with the mended one.
        EXPECT_EQ(Store::GetString("ACHIEVEMENT_DAMAGED", "absent"), text);
        EXPECT_EQ(LinesWith("is damaged"), 1);
    }
}

TEST_F(AchievementsTest, TheTestersShortcutMakesEveryFirstMissionClaimableAndStoresWithTheNextSave) {
    Start();
    RaiseAchievement(Species::KillBat);
    const std::string stored = Stored();
    AchievementsDictionary::FinishAllAchievement();
    // The shortcut has put finish past the last target, so this call neither counts nor stores,
    // and the text stays as it was.
    RaiseAchievement(Species::KillBat);
    EXPECT_EQ(Stored(), stored);
    for (const Achievement* achievement : AchievementsDictionary::ListAchievement()) {
        EXPECT_EQ(achievement->achievementInformation.finish, 10'000'000);
        EXPECT_TRUE(achievement->achievementInformation.Claimable());
    }
    // Only this explicit save carries the shortcut's figures over the restart.
    AchievementsDictionary::SaveData();
    Restart();
    EXPECT_EQ(Of(Species::KillBat).finish, 10'000'000);
}
