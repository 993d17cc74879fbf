/*
 * Turns the achievement table into JSON text and reads one kind's record back. WriteAchievements
 * makes an object with one entry a kind, keyed by the kind's name, and ReadAchievement takes the
 * node of such an entry. It starts from a copy of the catalogue's record and replaces the parts
 * that can be read, so a fault costs only the part it is in.
 */
#include "core/progress/AchievementJson.h"

namespace {

void WriteTextOrNull(JsonWriter& json, std::string_view name, const std::string& text) {
    text.empty() ? json.Name(name).Null() : json.Member(name, text);
}

void WriteMission(JsonWriter& json, const Mission& mission) {
    // Open hands back the writer, so the brace is written before the name.
    WriteTextOrNull(json.Open('{'), "name", mission.name);
    json.Member("complete", mission.complete);
    WriteTextOrNull(json, "title", mission.title);
    // The name is left waiting for its value: null for no rewards, otherwise the array.
    json.Member("number", mission.number).Name("rewards");
    if (mission.rewards.empty()) {
        json.Null().Close('}');
        return;
    }
    json.Open('[');
    for (const AchievementReward& reward : mission.rewards) {
        json.Open('{').Member("name", reward.name).Member("species", int(reward.species));
        json.Member("count", reward.count).Close('}');
    }
    json.Close(']').Close('}');
}

Mission ReadMission(const JsonNode& node) {
    Mission mission;
    node.Read("name", mission.name);
    node.Read("complete", mission.complete);
    node.Read("title", mission.title);
    node.Read("number", mission.number);
    for (const JsonNode& item : node.Items("rewards")) {
        // The reference holds only for this round, as the next emplace_back may move the rewards.
        AchievementReward& reward = mission.rewards.emplace_back();
        item.Read("name", reward.name);
        item.ReadEnum("species", reward.species, SpeciesReward::Alive);
        item.Read("count", reward.count);
    }
    return mission;
}

std::vector<Mission> ReadLadder(const JsonNode& information) {
    std::vector<Mission> ladder;
    // Nothing is caught here, so one unreadable mission gives up the whole ladder and the caller
    // keeps the catalogue's.
    for (const JsonNode& node : information.Items("count")) ladder.push_back(ReadMission(node));
    // RaiseAchievement takes the last mission without looking, so an empty ladder must not get
    // through.
    if (ladder.empty()) throw JsonFault("a kind has no missions");
    return ladder;
}

}  // namespace

void WriteAchievements(JsonWriter& json, std::span<const Achievement> table) {
    json.Open('{');
    for (const auto& [information] : table) {
        json.Name(NameOf(information.species)).Open('{').Name("achievementInformation").Open('{');
        json.Member("species", int(information.species)).Name("count").Open('[');
        for (const Mission& mission : information.count) WriteMission(json, mission);
        // The progress has to follow the ladder: ReadAchievement takes a present "finish" as proof
        // that a cut-off text still holds every mission.
        json.Close(']').Member("missionComplete", information.missionComplete);
        json.Member("finish", information.finish).Close('}').Close('}');
    }
    json.Close('}');
}

Achievement ReadAchievement(StoredRecord& stored, const JsonNode& node, const Achievement& fresh) {
    AchievementInformation read = fresh.achievementInformation;
    bool ownLadder = false;
    stored.Try([&] {
        const auto information = node.Find("achievementInformation");
        if (!information) throw JsonFault("a kind has no record");
        // Each number has its own Try, so a bad one is noted and the ladder is still read.
        stored.Try([&] { information->Read("missionComplete", read.missionComplete); });
        stored.Try([&] { information->Read("finish", read.finish); });
        // A text that breaks off inside a record leaves it a ladder with rungs missing, and no progress.
        if (stored.Salvaged() && !information->Find("finish")) return;
        read.count = ReadLadder(*information);
        ownLadder = true;
    });

    // With 5 missions, a stored 7 becomes 5 and a stored -2 becomes 0, and both count as damage.
    const int claimed = std::clamp(read.missionComplete, 0, int(read.count.size()));
    if (claimed != read.missionComplete || read.finish < 0) stored.NoteDamage("progress out of range");
    read.missionComplete = claimed;
    read.finish = std::max(read.finish, 0);
    if (!ownLadder) {
        // The catalogue's missions know nothing of the player, so the claimed ones are marked
        // again: with 2 claimed, the first two.
        for (Mission& mission : std::span(read.count).first(size_t(claimed))) mission.complete = true;
    }
    return {read};
}
