// The player's saved values: integers and texts by key, kept in prefs.json in the data folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// A change is on disk within a second, and when the app pauses or quits. A key of the other type reads as
/// absent.
namespace Store {

/// A value of a type that the game never writes, as its JSON text. It reads as absent, as a text does where a
/// number belongs, and is saved again as it came.
struct Foreign {
    std::string json;
    bool operator==(const Foreign&) const = default;
};
using Value = std::variant<int, std::string, Foreign>;

/// Reads the save now rather than at first use. Throws `std::runtime_error` when there is one that cannot be
/// read.
void Open();

/// The value of either type, for tools.
std::optional<Value> Find(std::string_view key);
/// A value as it is saved: a number, a quoted text, or a foreign value's own text.
std::string JsonText(const Value& value);

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);

/// Returns once everything is on disk, or the failure has been logged.
void Flush();

/// False once another copy of the game has started on the data folder, deleted or moved under this one: then
/// nothing more may be written there. Whatever else writes into the folder asks first, as the store does.
bool MayWriteDataFolder();

}  // namespace Store
