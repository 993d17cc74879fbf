// The real window on a virtual X server, with key and mouse events that come through that server.

#include "platform/sdl/Window.h"

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/render/FrameBuilder.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Ui.h"
#include "platform/sdl/Events.h"
#include "support/Process.h"
#include "support/VirtualDisplay.h"

using testing::Contains, testing::ElementsAre, testing::Not, testing::StartsWith;

namespace {

struct Listener : Component {
    void Note(const char* what) { heard.emplace_back(what); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }

    std::vector<std::string> heard;
};

// Counts the fingers now down on one button. A touch delivered twice, as itself and as its mouse
// event, would show as 2.
struct Pad : Component, PointerListener {
    void OnPointerDown(const PointerEvent&) override { ++fingers; }
    void OnPointerUp(const PointerEvent&) override { --fingers; }

    int fingers = 0;
};

/// As a touch screen's driver reports a finger: with the mouse event that it makes up for older programs.
void PushFinger(SDL_EventType type, SDL_FingerID finger, Vec2 pixel, Vec2 windowSize) {
    // SDL gives finger positions as fractions of the window, from 0 to 1, but mouse positions in
    // pixels.
    SDL_Event touch{.tfinger = {.type = type,
                                .touchId = 7,
                                .fingerId = finger,
                                .x = pixel.x / windowSize.x,
                                .y = pixel.y / windowSize.y}};
    SDL_PushEvent(&touch);
    if (type == SDL_FINGERMOTION) return;
    const bool down = type == SDL_FINGERDOWN;
    // SDL_TOUCH_MOUSEID marks the event as made from a touch, which is how a receiver can tell it
    // from a real mouse.
    SDL_Event mouse{.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                               .which = SDL_TOUCH_MOUSEID,
                               .button = SDL_BUTTON_LEFT,
                               .state = down,
                               .x = int(pixel.x),
                               .y = int(pixel.y)}};
    SDL_PushEvent(&mouse);
}

/// A red button of 200 by 200 canvas units in the top left corner of a blue screen of 480 by 270 pixels.
class WindowTest : public testing::Test {
protected:
    // The canvas has its origin in the middle and y upwards. A button 200 wide at x = -860 starts
    // at -960, so 1920 units span the 480 pixels and the button covers 50 by 50 of them.
    WindowTest() {
        GameObject& canvas = Ui::AddCanvas(engine.scenes.Root(), "canvas", 0);
        Ui::AddVeil(canvas, {0, 0, 1});
        Button& button = Ui::AddButton(canvas, Picture::White(), {.at = {-860, 440}, .size = {200, 200}});
        button.Object().Get<Image>()->color = {1, 0, 0};
        button.Bind<&Listener::Note>(listener, "click");
        // With the window at 0, 0 the pointer and colour positions in the tests are window pixels;
        // the focus lets key events reach it.
        display.Do("search --sync --name WindowTest windowmove --sync 0 0 windowfocus --sync");
    }

    void RunFrame() {
        events.Poll();
        engine.Tick();
        window.Show(frames.Build(window.FrameSize()), 0);
    }
    // Events from the X server arrive in their own time, so the tests wait for a result instead of
    // counting frames.
    bool RunUntil(const std::function<bool()>& condition) {
        return Eventually([&] {
            RunFrame();
            return condition();
        });
    }

    // Members are made in this order: the X server must be up before the window opens, and must
    // outlive it.
    VirtualDisplay display;
    Engine engine{{.screenSize = {480, 270}}};
    Listener& listener = engine.scenes.Root().AddChild("listener").Add<Listener>();
    Window window{"WindowTest", engine.options.screenSize};
    Events events{window};
    FrameBuilder frames;
};

TEST_F(WindowTest, KeysReachTheGame) {
    const std::pair<std::string, Key> keys[] = {
        {"Left", Key::Left},  {"a", Key::Left},   {"Right", Key::Right}, {"d", Key::Right},
        {"space", Key::Jump}, {"x", Key::Attack}, {"Escape", Key::Back}};
    for (const auto& [name, key] : keys) {
        display.Do("keydown " + name);
        ASSERT_TRUE(RunUntil([key = key] { return Input::KeyHeld(key); })) << name;
        display.Do("keyup " + name);
        ASSERT_TRUE(RunUntil([key = key] { return !Input::KeyHeld(key); })) << name;
    }
    // Both a and Left stand for Key::Left. The x comes last as a marker: once it is held, the key
    // events before it have been handled.
    display.Do("keydown a keydown Left keyup a keydown x");
    ASSERT_TRUE(RunUntil([] { return Input::KeyHeld(Key::Attack); }));
    EXPECT_TRUE(Input::KeyHeld(Key::Left)) << "one of its two keys is still down";
}

TEST_F(WindowTest, AResizedWindowIsLetterboxedForEyeAndMouse) {
    ASSERT_TRUE(RunUntil([&] { return display.ColorAt(25, 25) == "FF0000"; }));
    // At 960 by 740 the picture is doubled to 960 by 540, leaving bars of (740 - 540) / 2 = 100
    // pixels above and below. The button now covers 0 to 100 across and 100 to 200 down, so 90,
    // 190 lies just inside it, and the blue ends at 640.
    display.Do("search --name WindowTest windowsize --sync 960 740");
    ASSERT_TRUE(RunUntil([&] { return display.ColorAt(90, 190) == "FF0000"; }));
    EXPECT_EQ(display.ColorAt(25, 25), "000000");
    EXPECT_EQ(display.ColorAt(950, 630), "0000FF");
    EXPECT_EQ(display.ColorAt(950, 650), "000000");

    // A left click on the bar and a right click on the button must both do nothing; the x key
    // marks that they have been handled. The pointer stays on the button for the click that
    // counts.
    display.Do("mousemove 25 25 click 1 mousemove 90 190 click 3 key x");
    ASSERT_TRUE(RunUntil([] { return Input::KeyHeld(Key::Attack); }));
    ASSERT_TRUE(RunUntil([] { return !Input::KeyHeld(Key::Attack); }));
    EXPECT_THAT(listener.heard, Not(Contains("click")));
    display.Do("click 1");
    EXPECT_TRUE(RunUntil([&] { return std::ranges::count(listener.heard, "click") == 1; }));
}

TEST_F(WindowTest, ThreeFingersHoldThreeButtonsInALetterboxedWindow) {
    // Small and near the edges, where a wrong mapping misses by most.
    GameObject& canvas = Ui::AddCanvas(engine.scenes.Root(), "pads", 1);
    const Vec2 places[] = {{-900, -480}, {900, -480}, {900, 480}};
    std::vector<Pad*> pads;
    for (const Vec2 at : places)
        pads.push_back(
            &Ui::AddButton(canvas, Picture::White(), {.at = at, .size = {40, 40}}).Object().Add<Pad>());

    for (const Vec2 size : {Vec2{960, 740}, Vec2{1260, 540}}) {
        display.Do(fmt::format("search --name WindowTest windowsize --sync {} {}", size.x, size.y));
        ASSERT_TRUE(RunUntil([&] { return window.Size() == size; }));
        const auto touch = [&](SDL_EventType type, int pad) {
            // Both sizes show the canvas at half scale, 960 / 1920 and 540 / 1080, with y turned
            // over. The pad at -900, -480 lands on 480 - 450 = 30, 370 + 240 = 610 in the first
            // window.
            const Vec2 pixel = size / 2 + places[pad] * Vec2{0.5f, -0.5f};
            // The lower 32 bits of these ids are all zero, so three fingers would become one if an
            // id were cut to 32 bits.
            PushFinger(type, (SDL_FingerID{1} << 40) * (pad + 1), pixel, size);
        };
        const auto held = [&] {
            for (int tick = 0; tick < 2; ++tick) RunFrame();
            return std::array{pads[0]->fingers, pads[1]->fingers, pads[2]->fingers};
        };
        for (int pad = 0; pad < 3; ++pad) touch(SDL_FINGERDOWN, pad);
        EXPECT_THAT(held(), ElementsAre(1, 1, 1));
        touch(SDL_FINGERUP, 1);
        touch(SDL_FINGERMOTION, 2);
        EXPECT_THAT(held(), ElementsAre(1, 0, 1));
        touch(SDL_FINGERUP, 0);
        touch(SDL_FINGERDOWN, 1);
        EXPECT_THAT(held(), ElementsAre(0, 1, 1));
        touch(SDL_FINGERUP, 1);
        touch(SDL_FINGERUP, 2);
        EXPECT_THAT(held(), ElementsAre(0, 0, 0));
    }
}

TEST_F(WindowTest, LosingTheFocusPausesTheGameAndLetsGoOfKeys) {
    display.Do("keydown Right");
    ASSERT_TRUE(RunUntil([] { return Input::KeyHeld(Key::Right); }));
    // Drops what was heard before the window is hidden, so that the last check sees just this
    // pause and resume.
    listener.heard.clear();
    display.Do("search --name WindowTest windowunmap --sync");
    ASSERT_TRUE(RunUntil([&] { return events.InBackground() && !Input::KeyHeld(Key::Right); }));
    // The key comes up while the window is unmapped, so the game has to have let go of it on its
    // own by then.
    display.Do("keyup Right search --name WindowTest windowmap --sync windowfocus --sync");
    ASSERT_TRUE(RunUntil([&] { return !events.InBackground(); }));
    EXPECT_THAT(listener.heard, ElementsAre("pause", "resume"));
}

TEST(Window, ADriverThatCannotDrawTheGameIsRefusedInOneLine) {
    const VirtualDisplay display;  // For the software renderer in a real window.
    const std::vector<std::string> settings[] = {
        {"SDL_VIDEODRIVER=dummy"},
        {"SDL_VIDEODRIVER=evdev"},
        {"SDL_RENDER_DRIVER=software"},
    };
    for (const std::vector<std::string>& driver : settings) {
        SCOPED_TRACE(driver.back());
        const TemporaryFolder data;
        std::vector<std::string> command = {"env"};
        command.insert(command.end(), driver.begin(), driver.end());
        command.insert(command.end(), {Process::Built("bramblehop"), "--data", data.Path()});
        Process game(command);
        EXPECT_EQ(game.Wait(), 1);
        const std::string errors = game.Errors();
        // Searches from before the final newline. If there is just one line, rfind gives npos and
        // npos + 1 is 0, so the whole text is taken.
        const std::string lastLine = errors.substr(errors.rfind('\n', errors.size() - 2) + 1);
        EXPECT_THAT(lastLine, StartsWith("cannot draw in the window: ")) << errors;
        EXPECT_EQ(game.Output(), "");
    }
}

}  // namespace
