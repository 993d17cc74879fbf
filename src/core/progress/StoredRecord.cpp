/*
 * Parses a stored text, falls back to what can be salvaged, and backs up the original at the first
 * damage.
 */
#include "core/progress/StoredRecord.h"

#include <fmt/format.h>

#include "core/kit/Debug.h"
#include "engine/store/Store.h"

StoredRecord::StoredRecord(std::string storedKey, JsonNode::Names names)
    : key(std::move(storedKey)), text(Store::GetString(key)) {
    Try([&] { root = JsonNode::Parse(text, names); });
    salvaged = !root;
    if (salvaged) root = JsonNode::Salvage(text, names);
}

void StoredRecord::NoteDamage(std::string_view fault) {
    // Later faults neither log nor copy again.
    if (std::exchange(damaged, true)) return;
    const std::string copyKey = key + "_DAMAGED";
    Store::SetString(copyKey, text);
    DEBUG::LogError(
        key, fmt::format("The stored text is damaged ({}). Defaults fill the gaps; the text is kept as {}.",
                         fault, copyKey));
}
