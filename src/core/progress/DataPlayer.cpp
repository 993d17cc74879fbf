/*
 * Moves the player's counters and the update notice between the static fields of DataPlayer and
 * the store. Two tables pair each store key with its field, and loading, first-run values and
 * saving all walk them, so a new counter needs a row and not new code in each method. The tutorial
 * phase has no row and is handled by name in Load and Set.
 */
#include "core/progress/DataPlayer.h"

#include <algorithm>
#include <array>

#include "core/DataString.h"
#include "engine/outside/Device.h"
#include "engine/store/Store.h"
#include "services/analytics/ProjectFirebase.h"

namespace {

using Species = DataPlayer::Species;

// One row a counter. `value` points at the static field, `firstRun` is what SetDefault stores, and
// a loaded number is held between 0 and `most`.
struct Counter {
    Species species;
    std::string_view key;
    int* value;
    int firstRun = 0;
    int most = DataPlayer::kLargestCount;
};

/// All but the tutorial phase, which a first run leaves alone.
constexpr std::array kCounters{
    Counter{Species::sound, DataString::SOUND, &DataPlayer::sound, DataPlayer::kLoudestStep,
            DataPlayer::kLoudestStep},
    Counter{Species::music, DataString::MUSIC, &DataPlayer::music, DataPlayer::kLoudestStep,
            DataPlayer::kLoudestStep},
    Counter{Species::coin, DataString::COIN, &DataPlayer::coin},
    Counter{Species::alive, DataString::ALIVE, &DataPlayer::alive},
    Counter{Species::bumerang, DataString::BUMERANG, &DataPlayer::bumerang},
    Counter{Species::coinVideo, DataString::COINVIDEO, &DataPlayer::coinVideo},
    Counter{Species::bumerangVideo, DataString::BUMERANGVIDEO, &DataPlayer::bumerangVideo},
    Counter{Species::dailyReward, DataString::DAILYREWARDS, &DataPlayer::dailyReward},
    Counter{Species::dailyRewarded, DataString::DAILYREWARDED, &DataPlayer::dailyRewarded},
};

constexpr std::array<std::pair<std::string_view, std::string*>, 4> kUpdateTexts{{
    {DataString::VERSION_UPDATE, &DataPlayer::version_Update},
    {DataString::TITLE_UPDATE, &DataPlayer::title_Update},
    {DataString::MESSAGE_UPDATE, &DataPlayer::message_Update},
    {DataString::LINK_UPDATE, &DataPlayer::link_Update},
}};

void ReportCoins(int64_t change) {
    // Without the analytics object the change goes unreported, but Set still stores the coins.
    if (!ProjectFirebase::instance) return;
    if (change > 0) ProjectFirebase::instance->EarnVirtualCurrency(double(change));
    // Spending is passed as a positive amount: from 120 coins down to 70 the change is -50,
    // reported as 50. No change reports nothing.
    if (change < 0) ProjectFirebase::instance->SpentVirtualCurrency(int(-change));
}

}  // namespace

void DataPlayer::Load(float screenHeight) {
    Get(screenHeight);
    tutorial = Store::GetInt(DataString::FIRST_PLAY);
}

void DataPlayer::Get(float screenHeight) {
    height = screenHeight;
    for (const auto& [key, text] : kUpdateTexts) *text = Store::GetString(key);
    // A damaged save can hold any number.
    for (const Counter& counter : kCounters) {
        *counter.value = std::clamp(Store::GetInt(counter.key), 0, counter.most);
    }
}

// Writes to the store and not to the fields, so Get or Load must follow before the game sees these
// values.
void DataPlayer::SetDefault() {
    Store::SetString(DataString::VERSION_UPDATE, Device::Current().AppVersion());
    for (const Counter& counter : kCounters) Store::SetInt(counter.key, counter.firstRun);
}

void DataPlayer::Set(Species species) {
    if (species == Species::update) {
        for (const auto& [key, text] : kUpdateTexts) Store::SetString(key, *text);
    }
    if (species == Species::tutorial) Store::SetInt(DataString::FIRST_PLAY, tutorial);
    // Must come before the loop, which overwrites the old amount that the change is measured from.
    // The subtraction is in 64 bits because a damaged stored number could overflow an int.
    if (species == Species::coin) ReportCoins(int64_t{coin} - Store::GetInt(DataString::COIN));
    for (const Counter& counter : kCounters) {
        if (counter.species == species) Store::SetInt(counter.key, *counter.value);
    }
    // The daily reward is flushed at once, while the other counters are left to the store's own
    // time.
    if (species == Species::dailyReward || species == Species::dailyRewarded) Store::Flush();
}
