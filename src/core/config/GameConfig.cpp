/*
 * Fills the game's settings from a data node and does the work of starting up. The constructor
 * only reads; `InitInAwake` later deals with the reminder, the player's data, the control layout
 * and the achievements, in that order. One key in the store tells a first run from a later one,
 * and so decides between setting defaults and loading what is stored. `ResetStatics` needs no
 * instance, so it can serve without the rest of the start.
 */
#include "core/config/GameConfig.h"

#include <fmt/format.h>

#include "core/DataString.h"
#include "core/config/ReadEnum.h"
#include "core/kit/Debug.h"
#include "core/progress/AchievementsDictionary.h"
#include "core/progress/DataPlayer.h"
#include "engine/camera/Screen.h"
#include "engine/outside/Device.h"
#include "engine/outside/Outside.h"
#include "engine/outside/ReminderClient.h"
#include "engine/store/Store.h"

namespace {

constexpr float kReferenceHeight = 1080;
constexpr size_t kWheelSegments = 8;
constexpr std::array<std::string_view, 4> kSpinGiftNames{"coin", "boomerang", "alive", "fail"};

/// By the rule of the remote configuration, which may replace the record.
template <class Record>
void ReadFields(const DataNode& table, Record& record) {
    // The check looks at the record and not at the node, so it has to come after the read. With a
    // `least` of 0, -1 is refused and 0 passes; a field that sets no `least` has the lowest int
    // there and refuses nothing.
    for (const auto& field : Record::Fields()) {
        const DataNode value = table[field.name];
        value.Read(record.*field.member);
        if (field.Refuses(record)) value.Fail(fmt::format("{} may not be below {}", field.name, field.least));
    }
}

std::vector<SpinGift> ReadWheel(const DataNode& segments) {
    std::vector<SpinGift> gifts;
    for (const DataNode& node : segments.Items()) {
        // A segment may leave out its count, which is then 0.
        gifts.push_back({ReadEnum<SpinGift::Species>(node["species"], kSpinGiftNames), node.Get("count", 0),
                         node["percent"].As<int>()});
    }
    if (gifts.size() != kWheelSegments) segments.Fail("the wheel has eight segments");
    return gifts;
}

// Acts only if the store holds 1. The flag goes back to 0 even where there is no reminder client,
// so the next start has nothing to cancel unless the flag is set again.
void CancelReminder() {
    if (Store::GetInt(DataString::NOTIFICATION) != 1) return;
    if (auto* reminders = Outside::Find<ReminderClient>()) reminders->CancelAll();
    Store::SetInt(DataString::NOTIFICATION, 0);
}

}  // namespace

GameConfig::GameConfig(const DataNode& file) {
    const DataNode switches = file["testSwitches"];
    switches["OpenAllMap"].Read(OpenAllMap);
    switches["PlayTutorial"].Read(PlayTutorial);
    switches["testJump"].Read(testJump);
    switches["SetLevelCurrentForest"].Read(SetLevelCurrentForest);
    switches["SetLevelCurrentSnow"].Read(SetLevelCurrentSnow);
    switches["test"].Read(test);
    switches["timeTestNotification"].Read(timeTestNotification);

    ReadFields(file["percentRate"], percentRate);
    ReadFields(file["percentAds"], percentAds);
    ReadFields(file["percentNotification"], percentNotification);
    for (const DataNode& day : file["rewards"].Items()) {
        // The reference is good for this turn of the loop only, since the next `emplace_back` may
        // move the entries.
        DailyReward& reward = rewards.emplace_back();
        ReadFields(day, reward);
        day["sort"].Read(reward.sort);
    }
    for (const DataNode& reminder : file["infoNotification"].Items()) {
        // Title and text are added together, which keeps the two lists equally long and their
        // indices matched.
        infoNotification.title.push_back(reminder["title"].As<std::string>());
        infoNotification.content.push_back(reminder["content"].As<std::string>());
    }
    spinGifts = ReadWheel(file["spinGifts"]);

    file["percentShowDailyReward"].Read(percentShowDailyReward);
    file["percentShowSpin"].Read(percentShowSpin);
    file["timeSpin"].Read(timeSpin);
    file["coinVideo"].Read(coinVideo);
    file["boomerangVideo"].Read(boomerangVideo);
    file["listTips"].Read(listTips);
    file["email"].Read(email);
    file["emailSubject"].Read(emailSubject);
    file["emailBody"].Read(emailBody);
    file["storePage"].Read(storePage);
    file["termsOfService"].Read(termsOfService);
    file["privacyPolicy"].Read(privacyPolicy);
}

void GameConfig::OpenStorePage() const {
    // Nothing is put between the two parts, so `storePage` has to end just where the identifier
    // begins.
    Device::Current().OpenUrl(storePage + Device::Current().AppIdentifier());
}

void GameConfig::ResetStatics() {
    // A canvas 864 high gives 864 / 1080 = 0.8.
    ratio = Screen::CanvasSize().y / kReferenceHeight;
    firstPlay = false;
    DataPlayer::Load(Screen::CanvasSize().y);
}

void GameConfig::InitInAwake() {
    CancelReminder();
    if (PlayTutorial) Store::SetInt(DataString::FIRST_PLAY, 0);
    // Kept in a local because `firstPlay` can be set only after `ResetStatics`, which clears it.
    const bool firstRun = !Store::HasKey(DataString::FIRST_SIGNIN);
    // The defaults have to be set before `ResetStatics`, because that calls `DataPlayer::Load`.
    if (firstRun) DataPlayer::SetDefault();
    ResetStatics();
    firstPlay = firstRun;
    DEBUG::LogError(fmt::format("Ratio = {}", ratio));
    // Both calls come back to this object through `GameConfig::Instance` to fill
    // `controlPositionData`, so the instance has to be set by now.
    firstRun ? myScriptableObject.FirstControlSetting() : myScriptableObject.LoadControlSetting();
    AchievementsDictionary::LoadResource();
}

void GameConfig::SignInCallback(bool success, std::string_view userName) {
    DEBUG::Log(success ? fmt::format("Signed in as: {}", userName) : "Signed In Fail");
}
