/*
 * Runs the game under a script, tick by tick, with a device and a sound output that write to the
 * journal. Input enters as fed touches and keys, and the results are read back as reachable
 * buttons, visible texts or a picture. The clock is worked out from the start time, the tick count
 * and `clockShift`, so it does not follow real time. `fingers` remembers where each held key was
 * pressed until it is released.
 */
#include "playtest/Driver.h"

#include <fmt/format.h>
#include "draw/Rasteriser.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/render/FrameBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Text.h"
#include "platform/DesktopDevice.h"
#include "platform/StopSignal.h"

namespace {

// Far from the numbers that a script gives its own fingers.
constexpr int kTapFinger = -1000, kFirstHoldFinger = -2000;

}  // namespace

/// Its clock follows the ticks, and its links go to the journal.
class Driver::ScriptedDevice : public DesktopDevice {
public:
    ScriptedDevice(Driver& driver, LocalTime start) : driver(driver), start(start) {}

    LocalTime Now() const override {
        // Multiplied before dividing: the other way round, whole-number division would move the
        // clock only once a second.
        return start + driver.clockShift +
               std::chrono::microseconds(Time::Tick() * 1'000'000 / Time::kTicksPerSecond);
    }
    bool Online() const override { return driver.online; }

private:
    void Launch(const std::string& url) override { driver.journal.links.push_back(url); }

    Driver& driver;
    LocalTime start;
};

class Driver::ClipRecorder : public AudioOutput {
public:
    explicit ClipRecorder(Journal& journal) : journal(journal) {}

    void Play(Group, AudioClip clip, float, bool) override { journal.sounds.push_back(clip.Name()); }
    void Stop(Group) override {}
    void SetPaused(Group, bool) override {}
    void SetVolume(Group, float) override {}

private:
    Journal& journal;
};

// The device, the recorder and the event handler all refer back to this driver or its journal, so
// it must stay at one address for as long as the game lives.
Driver::Driver(const Options& options)
    : game(options,
           {.device = std::make_unique<ScriptedDevice>(*this, options.now),
            .audio = std::make_unique<ClipRecorder>(journal),
            .onAnalyticsEvent = [this](std::string_view name) { journal.events.emplace_back(name); }}) {
    game.engine.mailbox.WaitForWork();
}

void Driver::Step(int ticks) {
    for (int i = 0; i < ticks && !Quitting(); ++i) game.engine.Tick();
    // Waits once after the whole batch, not after each tick, so `Step(10)` is not quite the same
    // as ten calls of `Step()`.
    game.engine.mailbox.WaitForWork();
}

bool Driver::Quitting() const {
    return game.engine.Quitting() || StopSignal::Raised();
}

void Driver::Hold(Key key, bool down) {
    // Pressing a held key or releasing a free one does nothing, so callers need not keep track.
    if (down == fingers.contains(key)) return;
    if (down) {
        const Button* button = Input::BoundButton(key);
        if (!button) throw CommandError("that button is not on screen");
        // If no pixel of the button can be reached, its own position is used. The pixel is kept,
        // so the release lands there even if the button has since moved or gone.
        fingers[key] = button->ReachablePixel().value_or(Camera::WorldToScreen(button->Position()));
    }
    Input::FeedTouch(kFirstHoldFinger + int(key), down ? TouchPhase::Down : TouchPhase::Up, fingers.at(key));
    if (!down) fingers.erase(key);
}

// `Hold` erases the entry that it releases, so this takes the first one again and again instead of
// iterating.
void Driver::LetGo() {
    while (!fingers.empty()) Hold(fingers.begin()->first, false);
}

void Driver::Tap(std::string_view name, int index) {
    std::vector<ReachableButton> named = Buttons();
    std::erase_if(named, [&](const ReachableButton& button) { return button.name != name; });
    if (index < 0 || index >= std::ssize(named)) {
        throw CommandError(fmt::format("no button {} number {} is within reach", name, index));
    }
    for (const TouchPhase phase : {TouchPhase::Down, TouchPhase::Up}) {
        // The pixel was found before the press, so the finger lifts there even if the press
        // removes the button. The step between lets the game see both phases, in separate ticks.
        Input::FeedTouch(kTapFinger, phase, named[index].pixel);
        Step();
    }
}

void Driver::Back() {
    // No tick runs here: press and release are both waiting when the caller next steps.
    Input::FeedKey(Key::Back, true);
    Input::FeedKey(Key::Back, false);
}

void Driver::SetAds(AdSupply supply) {
    // An empty supply is online without ads in stock; offline has neither.
    online = supply != AdSupply::Offline;
    game.adsInStock = supply == AdSupply::Ready;
}

std::vector<Driver::ReachableButton> Driver::Buttons() const {
    std::vector<ReachableButton> buttons;
    for (const auto& [button, pixel] : Button::Reachable()) buttons.push_back({button->name, pixel});
    return buttons;
}

std::vector<std::string> Driver::Texts() const {
    std::vector<const Renderer*> scrolledAway;
    Canvases::Get().ForEachRenderer(
        [&](const Renderer& renderer, const Affine& toCanvas, std::optional<Rect> clip) {
            // A clipped renderer that lies wholly outside its clip, such as a list entry scrolled
            // out of view, counts as unseen. One without a clip never does.
            if (clip && !clip->Overlaps(toCanvas * renderer.WorldBounds())) scrolledAway.push_back(&renderer);
        });
    std::vector<std::string> texts;
    for (const GameObject* object : game.engine.scenes.AllObjects()) {
        const Text* text = object->ActiveInHierarchy() ? object->Get<Text>() : nullptr;
        if (!text || !text->Live() || text->text.empty() || text->color.a <= 0) continue;
        if (std::ranges::count(scrolledAway, text) > 0) continue;
        // A determinant of 0 means that the object is scaled to nothing.
        if (object->World().Determinant() != 0 && text->WorldBounds().Overlaps(Camera::View()))
            texts.push_back(text->text);
    }
    return texts;
}

void Driver::Shot(const std::filesystem::path& file) const {
    try {
        SavePng(FrameBuilder().Build(Screen::Pixels()), file);
    } catch (const std::runtime_error& error) {
        // Passed on as a `CommandError`, so that a script gets an error answer and can carry on.
        throw CommandError(error.what());
    }
}
