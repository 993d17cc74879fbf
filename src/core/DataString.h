// The texts that several parts of the game must spell alike.
#pragma once

namespace DataString {

// Stored keys.
inline constexpr char VERSION_UPDATE[] = "VERSION_UPDATE";
// A saved value is found by its text, so rewording a key would leave what is stored under the old
// text unread.
inline constexpr char TITLE_UPDATE[] = "TITLE_UPDATE";
// The name and the text differ here, so a search for one does not find the other.
inline constexpr char MESSAGE_UPDATE[] = "CONTENT_UPDATE";
inline constexpr char LINK_UPDATE[] = "LINK_UPDATE";
inline constexpr char CONTROL_POSITION[] = "CONTROL_POSITION";
inline constexpr char ACHIEVEMENT[] = "ACHIEVEMENT";
inline constexpr char NOTIFICATION[] = "NOTIFICATION";
// The texts from here on mix capitals and camel case; use the constant instead of retyping it.
inline constexpr char SOUND[] = "Sound";
inline constexpr char MUSIC[] = "Music";
inline constexpr char RATE[] = "Rate";
inline constexpr char COIN[] = "Coin";
inline constexpr char ALIVE[] = "Alive";
inline constexpr char BUMERANG[] = "Bumerang";
inline constexpr char FIRST_PLAY[] = "FirstPlay";
inline constexpr char FIRST_SIGNIN[] = "FIRST_SIGNIN";
inline constexpr char COINVIDEO[] = "CoinVideo";
inline constexpr char BUMERANGVIDEO[] = "BumerangVideo";
inline constexpr char TIMECOINVIDEO[] = "TIMECOINVIDEO";
inline constexpr char TIMEBUMERANGVIDEO[] = "TIMEBUMERANGVIDEO";
inline constexpr char TIMESPIN[] = "TIMESPIN";
inline constexpr char VIDEOSPIN[] = "VIDEOSPIN";
// Differs from the next key only in its ending, so a mix-up would compile and touch the wrong
// value.
inline constexpr char DAILYREWARDS[] = "DailyRewards";
inline constexpr char DAILYREWARDED[] = "DailyRewarded";
inline constexpr char TIMEREWARD[] = "TimeReward";

// Tags.
inline constexpr char PLAYER[] = "Player";
// A falling rock hurts the hero through this tag alone, while lightning and the boar's pieces test
// `PLAYER`.
inline constexpr char HeadPlayer[] = "HeadPlayer";
inline constexpr char FootPlayer[] = "FootPlayer";
// A landed rock breaks on whatever carries this tag, not just on the bear.
inline constexpr char Enemy[] = "Enemy";
inline constexpr char BulletPlayer[] = "BulletPlayer";
inline constexpr char Ground[] = "Ground";
inline constexpr char Sensor[] = "Sensor";

// Scenes.
inline constexpr char GAME_SCENE[] = "GameScene";
inline constexpr char HOME_SCENE[] = "HomeScene";
inline constexpr char MAP_SCENE[] = "MapScene";

// Names of objects.
inline constexpr char startPos[] = "StartPos";
inline constexpr char skyGradient[] = "SkyGradient";
// Capitalised, unlike "forest" in `kThemeNames`, so the two sets are not interchangeable.
inline constexpr char FOREST[] = "Forest";
inline constexpr char SNOW[] = "Snow";
inline constexpr char CAVE[] = "Cave";
inline constexpr char HOUSE[] = "House";
inline constexpr char DESERT[] = "Desert";
inline constexpr char TUTORIAL[] = "Tutorial";
inline constexpr char SHADOW[] = "Shadow";

}  // namespace DataString
