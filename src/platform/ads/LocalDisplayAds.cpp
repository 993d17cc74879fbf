/*
 * Plays the part of an ad network with local full-screen ads and banners, whose loads succeed or
 * fail by `inStock`. The ads hold a reference to that flag, so they follow its later changes, and
 * it must outlive them. Each ad raises its events through its own `EventThread`, which calls the
 * listener in the background, while the canvases are built directly in `Load` and `Show`.
 */
#include "platform/ads/LocalDisplayAds.h"

#include <mutex>
#include <vector>

#include "engine/camera/Screen.h"
#include "engine/ui/Ui.h"
#include "platform/ads/Ad.h"

namespace {

using Kind = AdEvent::Kind;

/// Hands events to the listener off the main thread, one at a time and in order.
class EventThread {
public:
    explicit EventThread(AdListener listener) { queue->listener = std::move(listener); }

    // Each call queues one event and starts one job, but a job delivers everything that waits.
    // After Opening and Started the first job may deliver both, and the second then finds the
    // queue empty. The order holds whichever job runs first.
    void Raise(AdEvent event) const {
        const std::scoped_lock lock(queue->mutex);
        queue->events.push_back(std::move(event));
        Engine::Current().mailbox.RunInBackground([queue = queue](const Mailbox::Sender&) {
            // Held while the listener runs, which keeps deliveries one at a time. The listener
            // must therefore not raise an event on this same queue from within its call, as the
            // mutex is not recursive.
            const std::scoped_lock draining(queue->mutex);
            for (const AdEvent& waiting : std::exchange(queue->events, {})) queue->listener(waiting);
        });
    }
    void RaiseLoadResult(bool loaded) const {
        Raise(loaded ? AdEvent{Kind::Loaded} : AdEvent{Kind::FailedToLoad, "No fill"});
    }

private:
    struct Queue {
        std::mutex mutex;
        std::vector<AdEvent> events;
        AdListener listener;
    };
    // Shared with the background jobs, so that events still waiting can be delivered after the ad
    // is gone.
    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
};

// Serves as interstitial and as rewarded video. An interstitial raises Opening and Closed; a video
// raises Opening, Started, then Rewarded if it was watched to the end, and Closed.
class LocalFullScreenAd : public FullScreenAd, public Tracked {
public:
    LocalFullScreenAd(const bool& inStock, bool rewarded, AdListener listener)
        : inStock(inStock), rewarded(rewarded), events(std::move(listener)) {}

    void Load() override { events.RaiseLoadResult(loaded = inStock); }
    // Stock is asked again, so an ad that was loaded earlier is no longer available once the stock
    // has run out.
    bool IsLoaded() const override { return loaded && inStock; }
    void Show() override {
        // `IsLoaded` comes first, so that nothing appears without a load. If another ad is up,
        // `loaded` is kept and a later call can still show this one.
        if (!IsLoaded() || !Ad::Show(rewarded, "Close", {this, &LocalFullScreenAd::OnEnded})) {
            // The game waits for an interstitial to close; a video that cannot be shown has no result.
            if (!rewarded) events.Raise({Kind::Closed});
            return;
        }
        // One load is good for one showing.
        loaded = false;
        events.Raise({Kind::Opening});
        if (rewarded) events.Raise({Kind::Started});
    }

private:
    void OnEnded(bool watched) {
        if (rewarded && watched) events.Raise({Kind::Rewarded, "reward", 1});
        events.Raise({Kind::Closed});
    }

    const bool& inStock;
    bool rewarded, loaded = false;
    EventThread events;
};

class LocalBanner : public BannerAd {
public:
    LocalBanner(const bool& inStock, Size form, Edge edge, AdListener listener)
        : inStock(inStock),
          size{form == Size::Standard ? kStandardWidth : Screen::kCanvasWidth, kHeight},
          edge(edge),
          events(std::move(listener)) {}
    ~LocalBanner() override {
        if (canvas) canvas->Destroy();
    }

    void Load() override {
        events.RaiseLoadResult(inStock);
        // A repeated load reports its result again but keeps the banner that is already there.
        if (!inStock || canvas) return;
        // One below the full-screen ad, which therefore covers the banner.
        canvas = Ui::AddCanvas(Engine::Current().scenes.PersistentRoot(), "Banner", Ad::kCanvasOrder - 1);
        // The place gives the strip's centre, so it lies half the height, 60 units, inward from
        // its edge.
        const Place place = edge == Edge::Top ? Place{{0, -kHeight / 2}, size, Anchor::kTop}
                                              : Place{{0, kHeight / 2}, size, Anchor::kBottom};
        Image& strip = Ui::AddImage(*canvas, "ui/frames/plank", place);
        strip.takesTouches = true;
        Ui::AddText(strip.Object(), "Advertisement", {}, {});
    }
    void SetShown(bool shown) override {
        // Has no effect until a successful load has built the canvas.
        if (canvas) canvas->SetActive(shown);
    }
    // Both sides scale by the width's ratio: on a screen half as many pixels wide as the canvas
    // has units, 768 by 120 becomes 384 by 60.
    Vec2 Pixels() const override { return size * (Screen::Pixels().x / Screen::kCanvasWidth); }

private:
    static constexpr float kStandardWidth = 768, kHeight = 120;

    const bool& inStock;
    Vec2 size;
    Edge edge;
    EventThread events;
    Ref<GameObject> canvas;
};

}  // namespace

std::unique_ptr<FullScreenAd> LocalDisplayAds::MakeInterstitial(const std::string& /*unit*/,
                                                                AdListener listener) {
    return std::make_unique<LocalFullScreenAd>(inStock, false, std::move(listener));
}

std::unique_ptr<FullScreenAd> LocalDisplayAds::MakeRewardedVideo(const std::string& /*unit*/,
                                                                 AdListener listener) {
    return std::make_unique<LocalFullScreenAd>(inStock, true, std::move(listener));
}

std::unique_ptr<BannerAd> LocalDisplayAds::MakeBanner(const std::string& /*unit*/, BannerAd::Size size,
                                                      BannerAd::Edge edge, AdListener listener) {
    return std::make_unique<LocalBanner>(inStock, size, edge, std::move(listener));
}
