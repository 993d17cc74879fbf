// The player's counters. Change the field, then store it with `Set`.
#pragma once

#include <string>

class DataPlayer {
public:
    enum class Species {
        update,
        sound,
        music,
        coin,
        alive,
        bumerang,
        tutorial,
        coinVideo,
        bumerangVideo,
        dailyReward,
        dailyRewarded
    };

    static constexpr int kLoudestStep = 5;
    /// Far from overflowing, whatever play adds to it.
    static constexpr int kLargestCount = 999'999'999;

    /// The newest version that a push message has announced, and its notice.
    static inline std::string version_Update, title_Update, message_Update, link_Update;
    static inline int sound = 0, music = 0;  ///< Volume steps.
    static inline int coin = 0, alive = 0, bumerang = 0;
    /// 0: not played; 1: finished or skipped; 2: the map has been visited since, and results are saved.
    static inline int tutorial = 0;
    static inline int coinVideo = 0, bumerangVideo = 0;  ///< 1 while the shop's free video cools down.
    static inline int dailyReward = 0;                   ///< The day shown as claimed.
    static inline int dailyRewarded = 0;                 ///< The days claimed so far.
    static inline float height = 0;                      ///< Of the screen, in canvas units.

    /// Reads every counter, as the game starts.
    static void Load(float screenHeight);
    /// Reads them again, except for the tutorial phase.
    static void Get(float screenHeight);
    /// Stores the values of a first run.
    static void SetDefault();
    /// Coins also report their change to the analytics.
    static void Set(Species species);
};
