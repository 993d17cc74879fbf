/*
 * Reads configuration records from JSON text and swaps them into GameConfig. Apply fills a fresh
 * record, and Read throws at the first field that is refused. The record in use is replaced only
 * after the whole read has succeeded, and a fault in one record does not keep the next from being
 * applied.
 */
#include "services/analytics/RemoteRecords.h"

#include <fmt/format.h>

#include "core/config/GameConfig.h"
#include "core/kit/Debug.h"
#include "engine/base/JsonNode.h"
#include "engine/outside/RemoteConfigClient.h"

namespace {

template <class Record>
void Read(const JsonNode& node, Record& record) {
    for (const auto& field : Record::Fields()) {
        node.Read(field.name, record.*field.member);
        if (field.Refuses(record))
            throw JsonFault(fmt::format("{} {} is below {}", field.name, record.*field.member, field.least));
    }
}

// Appends to the list, which relies on Apply passing in an empty one.
void Read(const JsonNode& node, std::vector<DailyReward>& days) {
    for (const JsonNode& item : node.Items()) {
        DailyReward& day = days.emplace_back();
        Read(item, day);
        item.Read("sort", day.sort);
    }
}

/// The value of the key "Json<name>" is an object whose member "Menu<name>" holds the record.
template <class Record>
void Apply(const RemoteConfigClient& client, const std::string& name, Record& record) {
    // For "Ads" the key is "JsonAds" and the member looked up in its object is "MenuAds".
    const std::string text = client.Value("Json" + name);
    DEBUG::Log("Fetch " + name);
    if (text.empty()) return;
    try {
        const auto member = JsonNode::Parse(text, JsonNode::Names::AnyCase).Find("Menu" + name);
        if (!member) return;
        Record fetched;
        Read(*member, fetched);
        record = std::move(fetched);
    } catch (const JsonFault& fault) {
        DEBUG::LogError(fmt::format("Json{} is ignored: {}", name, fault.what()));
    }
}

}  // namespace

void ApplyRemoteRecords(const RemoteConfigClient& client, GameConfig& config) {
    Apply(client, "Rate", config.percentRate);
    Apply(client, "Ads", config.percentAds);
    Apply(client, "Notification", config.percentNotification);
    Apply(client, "DailyRewards", config.rewards);
}
