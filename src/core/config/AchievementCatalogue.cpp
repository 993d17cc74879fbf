/*
 * Builds the achievement ladders from the .toml files of one folder. The file names are collected
 * and sorted first, because a directory listing has no set order, and each file is then parsed
 * into a ladder of missions. Ladders are counted by kind along the way and the counts are checked
 * at the end, so a missing kind and a doubled one both stop the load.
 */
#include "core/config/AchievementCatalogue.h"

#include <fmt/format.h>

#include <filesystem>

#include "core/config/ReadEnum.h"
#include "core/kit/AlphanumComparatorFast.h"
#include "engine/assets/Assets.h"
#include "engine/base/InputError.h"

namespace {

constexpr char kFolder[] = "config/ScriptableObjects/Achievements";
// Must follow the order of the values of `SpeciesReward`, because `ReadEnum` turns a position in
// this list into the value.
constexpr std::array<std::string_view, 3> kRewardNames{"Coins", "Boomerang", "Alive"};

Mission ReadMission(const DataNode& node, std::string name) {
    node.AllowOnly({"title", "number", "rewards"});
    Mission mission{.name = std::move(name),
                    .title = node["title"].As<std::string>(),
                    .number = node["number"].As<int>()};
    // Here the kind is the key and the count its value, so an unknown kind is reported at its
    // count.
    for (const auto& [kind, count] : node["rewards"].Members()) {
        mission.rewards.push_back(
            {.species = ReadEnum<SpeciesReward>(count, kind, kRewardNames), .count = count.As<int>()});
    }
    return mission;
}

AchievementableObject ReadLadder(const DataNode& file) {
    file.AllowOnly({"species", "missions"});
    AchievementInformation ladder{ReadEnum<Species>(file["species"], kSpeciesNames)};
    for (const DataNode& node : file["missions"].Items()) {
        // The name comes from the place in the file: the first mission is read while the list is
        // empty, which makes it "Mission 1".
        ladder.count.push_back(ReadMission(node, fmt::format("Mission {}", ladder.count.size() + 1)));
    }
    if (ladder.count.empty()) file.Fail("a ladder needs a mission");
    return {ladder};
}

}  // namespace

std::vector<Achievement> LoadAchievementCatalogue() {
    std::vector<std::string> names;
    std::error_code ignored;  // A missing folder shows as missing kinds.
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Folder() / kFolder, ignored)) {
        if (entry.path().extension() == ".toml") names.push_back(entry.path().stem());
    }
    std::ranges::sort(names, AlphanumComparatorFast());

    std::vector<Achievement> catalogue;
    // Indexed by the value of `Species`, so `kSpeciesNames` needs a name for every value a file
    // can yield.
    std::array<int, kSpeciesNames.size()> ladders{};
    for (const std::string& name : names) {
        AchievementableObject asset = ReadLadder(Assets::Data(fmt::format("{}/{}", kFolder, name)));
        ++ladders[size_t(asset.achievementInformation.species)];
        catalogue.push_back({std::move(asset.achievementInformation)});
    }
    for (size_t kind = 0; kind < ladders.size(); ++kind) {
        if (ladders[kind] != 1)
            throw InputError(kFolder, fmt::format("{} needs exactly one ladder", kSpeciesNames[kind]));
    }
    return catalogue;
}
