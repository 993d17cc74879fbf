// The plain records of the game's configuration.
#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

/// Names an integer member, for the readers of the configuration file and of the remote configuration.
template <class Record>
struct IntField {
    std::string_view name;
    int Record::*member;
    /// A record with a value below it is refused. Set only where such a value would do harm, as a gift that
    /// takes from the player.
    int least = std::numeric_limits<int>::min();

    constexpr bool Refuses(const Record& record) const { return record.*member < least; }
};
inline constexpr int kNotNegative = 0;

/// When the player is asked to rate the game.
struct PercentRate {
    int percentShowPopupRateOnMapScene = 0;
    int timeDelayShowPopupRateOnMapScene = 0;  ///< Seconds.
    int rateLevelDefaultOnGameWin = 0;         ///< Not before this level.
    int rateLevelStartOnGameWin = 0;           ///< Only on levels divisible by this, which may be 0.
    int ratePercentOnGameWin = 0;

    static constexpr auto Fields() {
        return std::to_array<IntField<PercentRate>>({
            {"percentShowPopupRateOnMapScene", &PercentRate::percentShowPopupRateOnMapScene},
            {"timeDelayShowPopupRateOnMapScene", &PercentRate::timeDelayShowPopupRateOnMapScene,
             kNotNegative},
            {"rateLevelDefaultOnGameWin", &PercentRate::rateLevelDefaultOnGameWin},
            {"rateLevelStartOnGameWin", &PercentRate::rateLevelStartOnGameWin},
            {"ratePercentOnGameWin", &PercentRate::ratePercentOnGameWin},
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
            {"levelAdsDefault", &PercentAds::levelAdsDefault},
            {"welldoneAdsPercent", &PercentAds::welldoneAdsPercent},
            {"exitControlAdsPercent", &PercentAds::exitControlAdsPercent},
            {"homeAdsPercent", &PercentAds::homeAdsPercent},
            {"playAdsPercent", &PercentAds::playAdsPercent},
            {"giveupFailAdsPercent", &PercentAds::giveupFailAdsPercent},
            {"replayLoseAdsPercent", &PercentAds::replayLoseAdsPercent},
            {"menuLoseAdsPercent", &PercentAds::menuLoseAdsPercent},
            {"replayPauseAdsPercent", &PercentAds::replayPauseAdsPercent},
            {"giveupPauseAdsPercent", &PercentAds::giveupPauseAdsPercent},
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
            {"notificationStartTime", &PercentNotification::notificationStartTime},
            {"notificationEndTime", &PercentNotification::notificationEndTime},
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
