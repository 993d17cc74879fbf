/*
 * Builds a full-screen canvas that outlasts scene changes, counts down on it in real time, and
 * reports the outcome through `done`. `Show` refuses a second ad while `showing` is set. The
 * running clock and the close button both finish in `End`, which clears `showing`.
 */
#include "platform/ads/Ad.h"

#include "engine/Engine.h"
#include "engine/input/KeyBlocker.h"
#include "engine/ui/Ui.h"

namespace {
constexpr Color kBackground = Color::Hex(0x2a2150);
}

bool Ad::Show(bool rewarded, std::string buttonLabel, Callback<bool> done) {
    if (showing) return false;
    GameObject& canvas = Ui::AddCanvas(Engine::Current().scenes.PersistentRoot(), "Ad", kCanvasOrder);
    Ad& ad = canvas.Add<Ad>();
    showing = ad;
    ad.done = std::move(done);
    ad.endsAt = Time::Now(Clock::Real) + kSeconds;
    canvas.Add<KeyBlocker>();

    Ui::AddVeil(canvas, kBackground);
    Ui::AddImage(canvas, "ads/placeholder/billboard", {{0, 90}});
    Ui::AddText(canvas, "Advertisement", {.size = 44, .align = Align::Left},
                {{300, -85}, {500, 70}, Anchor::kTopLeft});
    Ui::AddText(canvas, rewarded ? "Watch to the end for your reward" : "The game goes on in a moment",
                {.size = 52}, {{0, -240}, {1400, 80}});
    GameObject& track = Ui::AddImage(canvas, "ui/frames/track", {{0, -325}, {800, 48}}).Object();
    ad.progress = Ui::AddImage(track, "ui/frames/trackFill", {{}, {784, 34}});
    ad.countdown = Ui::AddText(track, "", {.size = 56}, {{450, 0}, {80, 80}});

    Button& button = Ui::AddButton(canvas, "ui/buttons/grey", {{-170, -90}, {260, 120}, Anchor::kTopRight});
    button.Bind<&Ad::Close>(ad);
    Ui::AddText(button.Object(), std::move(buttonLabel), {.size = 52}, {{0, 7}});
    // Fills in the bar and the number at once, so that the first frame does not show them empty.
    ad.Update();
    return true;
}

void Ad::Update() {
    const auto left = float(endsAt - Time::Now(Clock::Real));
    progress->fillAmount = Clamp01(1 - left / kSeconds);
    // Half a step is taken off before rounding up, so that a hair over 2 seconds reads 2 and not
    // 3.
    countdown->text = std::to_string(std::lround(std::ceil(left - Time::kStep / 2)));
    if (Time::Reached(endsAt, Clock::Real)) End(true);
}

void Ad::End(bool watched) {
    // Cleared before `done` is called, so that the callback can show another ad straight away.
    showing = nullptr;
    SetActive(false);
    Object().Destroy();
    // `done` is emptied before it runs, so the callback is not kept beyond its one call.
    std::exchange(done, nullptr)(watched);
}
