// The stored form of the achievements.
#pragma once

#include <span>

#include "core/progress/Achievement.h"
#include "core/progress/StoredRecord.h"
#include "engine/base/JsonWriter.h"

void WriteAchievements(JsonWriter& json, std::span<const Achievement> table);
/// What is damaged in `node` is noted in `stored` and taken from `fresh`, the catalogue's record of the kind.
Achievement ReadAchievement(StoredRecord& stored, const JsonNode& node, const Achievement& fresh);
