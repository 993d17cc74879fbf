/*
 * Assembles the first scene under one root: camera, configuration, managers, and then the screens
 * that lie over everything. The order of the calls matters, since later components may read what
 * earlier ones have loaded. AddAdManager copies the settings from config/Ads into its component,
 * and AddSoundManager can also be called for a scene that was not started from here.
 */
#include "scenes/start/StartSceneBuilder.h"

#include "core/DataString.h"
#include "core/config/GameConfig.h"
#include "core/config/ReadEnum.h"
#include "core/flow/LoadSceneManager.h"
#include "core/flow/TimeManager.h"
#include "core/progress/DataPlayer.h"
#include "core/progress/Database.h"
#include "core/sound/SoundManager.h"
#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/store/Store.h"
#include "scenes/start/StartScreens.h"
#include "services/ads/AdsGameManager.h"
#include "services/analytics/ProjectFirebase.h"
#include "services/messages/CloudMessage.h"
#include "services/messages/ProjectNotification.h"

namespace {

void AddAdManager(GameObject& root) {
    // The order must match PriorityVideo, whose values are AdMobVideo and then NetworkVideo.
    // Swapping the names here would swap the network that is tried first.
    constexpr std::array<std::string_view, 2> kPriorities{"DisplayNetwork", "VideoNetwork"};
    const DataNode file = Assets::Data("config/Ads");
    auto& ads = root.AddChild("AdsGameManager").Add<AdsGameManager>();
    file["testAd"].Read(ads.testAd);
    file["bannerUnit"].Read(ads.ADMOB_BANNER_ID_ANDROID);
    file["interstitialUnit"].Read(ads.ADMOB_INTERSTITIAL_ID_ADROID);
    file["rewardedVideoUnit"].Read(ads.ADMOB_REWARDVIDEO_ID_ADROID);
    file["videoNetworkGameId"].Read(ads.VIDEO_NETWORK_GAME_ID_ANDROID);
    ads.priorityVideo = ReadEnum<PriorityVideo>(file["priorityVideo"], kPriorities);
    file["autoCountDelayShowInterstitial"].Read(ads.autoCountDelayShowInterstitial);
    file["timeDelayStartReloadBanner"].Read(ads.timeDelayStartReloadBanner);
    file["maxTimesAutoReloadBanner"].Read(ads.maxTimesAutoReloadBanner);
}

}  // namespace

void BuildStartScene(GameObject& root, const LaunchSettings& settings) {
    root.AddChild("Camera").Add<Camera>();
    // The configuration wakes first: the others read it, and the counters that it loads.
    root.AddChild("GameConfig").Add<GameConfig>(Assets::Data("config/GameConfig"));
    root.AddChild("Database").Add<Database>();
    root.AddChild("LoadSceneManager").Add<LoadSceneManager>();
    AddSoundManager(root);
    // The url is assigned after Add has returned, so TimeManager cannot rely on it while it is
    // being added.
    root.AddChild("TimeManager").Add<TimeManager>().url = settings.timeUrl;
    root.AddChild("Analytics").Add<ProjectFirebase>();
    root.AddChild("CloudMessage").Add<CloudMessage>();
    root.AddChild("ProjectNotification").Add<ProjectNotification>();
    AddAdManager(root);
    AddVideoOverlay(root);
    AddLoadingCover(root);
    AddSplash(root);
}

void AddSoundManager(GameObject& root) {
    // Leaves before the volumes are touched, so a running game keeps its settings. Otherwise the
    // sound key alone decides: without it, both sound and music go to the loudest step.
    if (SoundManager::instance) return;
    // A level that runs on its own has had no first run to set the volumes.
    if (!Store::HasKey(DataString::SOUND)) DataPlayer::sound = DataPlayer::music = DataPlayer::kLoudestStep;
    GameObject& object = root.AddChild("SoundManager");
    auto& manager = object.Add<SoundManager>();
    // Both sources sit on one object, where a lookup by type could not tell which is which. The
    // manager therefore gets each one directly, and only the music loops.
    manager.audioSound = object.Add<AudioSource>();
    manager.audioMusic = object.Add<AudioSource>();
    manager.audioMusic->loop = true;
}
