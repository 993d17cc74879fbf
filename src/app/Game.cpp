/*
 * Opens the saved progress, registers the outside services, then starts the game and completes the
 * load of its first scene. Each `Outside::Provide` files an implementation under the interface in
 * its angle brackets, and the device, the audio output and the analytics callback are moved out of
 * `host`. The services go in before `StartGame`, so that whatever it runs can already find them.
 */
#include "app/Game.h"

#include "engine/outside/Outside.h"
#include "engine/store/Store.h"
#include "platform/CurlHttpClient.h"
#include "platform/ads/LocalDisplayAds.h"
#include "platform/ads/LocalVideoAds.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/FileReminder.h"
#include "platform/services/InboxPush.h"
#include "platform/services/UrlRemoteConfig.h"

Game::Game(const Options& options, Host host)
    : engine({options.screenSize, options.seed, options.dataFolder, host.lockstep}) {
    // Before anything is built, so that a save that cannot be read stops the game in one line.
    Store::Open();
    Outside::Provide<Device>(std::move(host.device));
    // A host may come without audio; then no `AudioOutput` is registered at all.
    if (host.audio) Outside::Provide<AudioOutput>(std::move(host.audio));
    Outside::Provide<HttpClient>(std::make_unique<CurlHttpClient>());
    Outside::Provide<DisplayAdClient>(std::make_unique<LocalDisplayAds>(adsInStock));
    Outside::Provide<VideoAdClient>(std::make_unique<LocalVideoAds>(adsInStock));
    Outside::Provide<AnalyticsClient>(
        std::make_unique<FileAnalytics>(options.dataFolder, std::move(host.onAnalyticsEvent)));
    Outside::Provide<RemoteConfigClient>(std::make_unique<UrlRemoteConfig>(options.launch.remoteConfigUrl));
    Outside::Provide<PushClient>(std::make_unique<InboxPush>(options.dataFolder));
    Outside::Provide<ReminderClient>(std::make_unique<FileReminder>(options.dataFolder));
    StartGame(options.launch);
    engine.scenes.CompleteLoad();
}
