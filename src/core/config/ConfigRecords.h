// The plain records of the game's configuration.
#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

/// The values that an integer member may take; the remote configuration refuses a record with any other.
struct IntRange {
    int least = 0, most = std::numeric_limits<int>::max();

    constexpr bool Holds(int value) const { return value >= least && value <= most; }
};
inline constexpr IntRange kNotNegative{};
inline constexpr IntRange kChance{0, 100};
inline constexpr IntRange kHourOfDay{0, 23};

/// Names an integer member, for the readers of the configuration file and of the remote configuration.
template <class Record>
struct IntField {
    std::string_view name;
    int Record::*member;
    IntRange range;
};

/// When the player is asked to rate the game.
struct PercentRate {
    int percentShowPopupRateOnMapScene = 0;
    int timeDelayShowPopupRateOnMapScene = 0;  ///< Seconds.
    int rateLevelDefaultOnGameWin = 0;         ///< Not before this level.
    int rateLevelStartOnGameWin = 0;           ///< Only on levels divisible by this, which may be 0.
    int ratePercentOnGameWin = 0;

    static constexpr auto Fields() {
        return std::to_array<IntField<PercentRate>>({
            {"percentShowPopupRateOnMapScene", &PercentRate::percentShowPopupRateOnMapScene, kChance},
            {"timeDelayShowPopupRateOnMapScene", &PercentRate::timeDelayShowPopupRateOnMapScene,
             kNotNegative},
            {"rateLevelDefaultOnGameWin", &PercentRate::rateLevelDefaultOnGameWin, kNotNegative},
            {"rateLevelStartOnGameWin", &PercentRate::rateLevelStartOnGameWin, kNotNegative},
            {"ratePercentOnGameWin", &PercentRate::ratePercentOnGameWin, kChance},
        });
    }
};

/// The chance, in percent, that a button shows an interstitial before it acts.
struct PercentAds {
    int levelAdsDefault = 0;  ///< Not a chance: winning a level up to this one never shows any.
    int welldoneAdsPercent = 0;
    int exitControlAdsPercent = 0;
    int homeAdsPercent = 0;
    int playAdsPercent = 0;
    int giveupFailAdsPercent = 0;
    int replayLoseAdsPercent = 0;
    int menuLoseAdsPercent = 0;
    int replayPauseAdsPercent = 0;
    int giveupPauseAdsPercent = 0;

    static constexpr auto Fields() {
        return std::to_array<IntField<PercentAds>>({
            {"levelAdsDefault", &PercentAds::levelAdsDefault, kNotNegative},
            {"welldoneAdsPercent", &PercentAds::welldoneAdsPercent, kChance},
            {"exitControlAdsPercent", &PercentAds::exitControlAdsPercent, kChance},
            {"homeAdsPercent", &PercentAds::homeAdsPercent, kChance},
            {"playAdsPercent", &PercentAds::playAdsPercent, kChance},
            {"giveupFailAdsPercent", &PercentAds::giveupFailAdsPercent, kChance},
            {"replayLoseAdsPercent", &PercentAds::replayLoseAdsPercent, kChance},
            {"menuLoseAdsPercent", &PercentAds::menuLoseAdsPercent, kChance},
            {"replayPauseAdsPercent", &PercentAds::replayPauseAdsPercent, kChance},
            {"giveupPauseAdsPercent", &PercentAds::giveupPauseAdsPercent, kChance},
        });
    }
};

/// When the reminder comes.
struct PercentNotification {
    int notificationWaitTime = 0;                            ///< Days.
    int notificationStartTime = 0, notificationEndTime = 0;  ///< Hours of the day.

    static constexpr auto Fields() {
        return std::to_array<IntField<PercentNotification>>({
            {"notificationWaitTime", &PercentNotification::notificationWaitTime, kNotNegative},
            {"notificationStartTime", &PercentNotification::notificationStartTime, kHourOfDay},
            {"notificationEndTime", &PercentNotification::notificationEndTime, kHourOfDay},
        });
    }
};

/// What the reminder may say: a title and the text at the same index.
struct Notification {
    std::vector<std::string> title, content;
};

/// One day of the reward calendar.
struct DailyReward {
    int value = 0;
    std::string sort;  ///< "coins", "bumerangs" or "alives"; anything else grants nothing.

    /// A gift never takes from the player.
    static constexpr auto Fields() {
        return std::to_array<IntField<DailyReward>>({{"value", &DailyReward::value, kNotNegative}});
    }
};

/// One segment of the lucky wheel.
struct SpinGift {
    enum class Species { coin, boomerang, alive, fail };

    Species species = Species::coin;
    int count = 0;
    int percent = 0;  ///< Its weight.
};
