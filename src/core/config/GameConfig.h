// The game's settings, and the work of starting up: the first run, the counters, the achievements.
#pragma once

#include "core/config/ConfigRecords.h"
#include "core/config/SoDataControl.h"
#include "core/flow/Singleton.h"

class DataNode;

class GameConfig : public Singleton<GameConfig> {
public:
    /// The canvas's height over 1080: 1 on a 16:9 screen, less on a wider one.
    static inline float ratio = 1;
    /// The terms have not been accepted yet.
    static inline bool firstPlay = false;
    /// Seconds of the ad manager's cooldown.
    static constexpr int delayTimeForShowInterstitial = 0;

    // What the fields mean is told in assets/config/GameConfig.toml.

    bool OpenAllMap = false, PlayTutorial = false, testJump = false;
    int SetLevelCurrentForest = 0, SetLevelCurrentSnow = 0;
    bool test = false;
    int timeTestNotification = 0;

    // The remote configuration may replace each of these four whole, between two ticks.
    PercentRate percentRate;
    PercentAds percentAds;
    PercentNotification percentNotification;
    std::vector<DailyReward> rewards;

    Notification infoNotification;
    int percentShowDailyReward = 0, percentShowSpin = 0;
    int timeSpin = 0;  ///< Minutes.
    std::vector<SpinGift> spinGifts;
    int coinVideo = 0, boomerangVideo = 0;  ///< Seconds.
    SoDataControl& myScriptableObject = SoDataControl::Shared();
    ControlPositionData controlPositionData;
    std::vector<std::string> listTips;
    std::string email, emailSubject, emailBody;
    std::string storePage, termsOfService, privacyPolicy;

    explicit GameConfig(const DataNode& file);

    /// Sets the statics here and in `DataPlayer` for a new run, which a level on its own needs too.
    static void ResetStatics();
    void InitInAwake() override;
    /// Opens the game's own page in the app store.
    void OpenStorePage() const;
    /// For a port that signs the player in to a games service.
    static void SignInCallback(bool success, std::string_view userName);
};
