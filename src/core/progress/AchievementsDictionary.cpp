/*
 * Keeps the achievement table in memory and stores it whole, as one JSON text. LoadResource has to
 * run first, since looking up a kind in an empty table throws. Callers then change the records in
 * place, and a change lasts beyond the session only once SaveData has run. RaiseAchievement does
 * both steps for progress made in play.
 */
#include "core/progress/AchievementsDictionary.h"

#include "core/DataString.h"
#include "core/config/AchievementCatalogue.h"
#include "core/config/GameConfig.h"
#include "core/progress/AchievementJson.h"
#include "core/progress/StoredRecord.h"
#include "engine/store/Store.h"

namespace {

// A finish this high also makes RaiseAchievement return early, as long as no last target is
// higher.
constexpr int kPastEveryTarget = 10'000'000;

// The pointer leads into the given vector, so adding to that vector can invalidate it.
Achievement* Find(std::vector<Achievement>& table, std::string_view name) {
    const auto found = std::ranges::find(table, name, [](const Achievement& achievement) {
        return NameOf(achievement.achievementInformation.species);
    });
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

void AchievementsDictionary::LoadResource() {
    std::vector<::Achievement> catalogue = LoadAchievementCatalogue();
    if (!Store::HasKey(DataString::ACHIEVEMENT)) {
        table = std::move(catalogue);
        return SaveData();
    }

    // The stored ladders hold over the catalogue's, which only fill what is missing.
    table.clear();
    StoredRecord stored(DataString::ACHIEVEMENT, JsonNode::Names::AnyCase);
    stored.Read([&](const JsonNode& root) {
        for (const auto& [name, node] : root.Members()) {
            // A stored kind that the catalogue lacks is skipped without counting as damage, and is
            // gone after the next save.
            if (const ::Achievement* fresh = Find(catalogue, name))
                table.push_back(ReadAchievement(stored, node, *fresh));
        }
    });
    for (const ::Achievement& fresh : catalogue) {
        // Kinds added here come after the stored ones, and ListAchievement keeps that order.
        if (Find(table, NameOf(fresh.achievementInformation.species))) continue;
        stored.NoteDamage("a kind is missing");
        table.push_back(fresh);
    }
    // NoteDamage has copied the old text by now, so it can be overwritten.
    if (stored.Damaged()) SaveData();
}

void AchievementsDictionary::SaveData() {
    static JsonWriter json;  // Kept, because every coin comes through here.
    json.Clear();
    WriteAchievements(json, table);
    Store::SetString(DataString::ACHIEVEMENT, json.Text());
}

Achievement& AchievementsDictionary::Achievement(Species get) {
    ::Achievement* found = Find(table, NameOf(get));
    if (!found) throw std::logic_error("the achievements have not been loaded");
    return *found;
}

std::vector<Achievement*> AchievementsDictionary::ListAchievement() {
    std::vector<::Achievement*> list;
    list.reserve(table.size());
    for (::Achievement& achievement : table) list.push_back(&achievement);
    return list;
}

void AchievementsDictionary::FinishAllAchievement() {
    for (auto& [information] : table) {
        // This stays in memory until a later SaveData, which writes the whole table and these
        // values with it.
        information.finish = kPastEveryTarget;
        information.missionComplete = 0;
    }
}

void RaiseAchievement(Species species, int amount) {
    if (!GameConfig::Instance || amount <= 0) return;
    AchievementInformation& information = AchievementsDictionary::Achievement(species).achievementInformation;
    // Progress may overshoot but then stops: with a last target of 100, 99 plus 5 gives 104, and
    // the next call changes and stores nothing.
    if (information.finish >= information.count.back().number) return;
    information.finish += amount;
    AchievementsDictionary::SaveData();
}
