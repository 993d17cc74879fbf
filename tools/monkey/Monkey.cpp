/*
 * Plays the game by random deeds until its ticks are used up or the game quits. `Act` chooses
 * between a due route, steering, mischief and taps, and `Wait` lets the time pass, with an
 * inspection after each tick. When `Wait` sees a level arrive it may set `routeIsDue`, which cuts
 * short the waits of the current deed and makes the next `Act` follow the route. The latest deeds
 * are kept so that a fault can tell what led to it.
 */
#include "monkey/Monkey.h"

#include <fstream>

#include <fmt/format.h>
#include "core/level/GameController.h"
#include "engine/camera/Screen.h"
#include "engine/ui/Button.h"
#include "routes/Route.h"
#include "routes/RouteFollower.h"

namespace {

constexpr int kSecond = Time::kTicksPerSecond;
constexpr int kRoutesFollowed = 70;  // Percent.
constexpr int kLongerThanAnAd = 190;
constexpr size_t kDeedsKept = 25;
/// The fingers that tap count from 0.
constexpr int kSwipingFinger = 10, kStrayFinger = 11;

bool LeadsToPlay(const Driver::ReachableButton& button) {
    constexpr std::array kEndings{"Play",       "OnItemOnClick", "OnPlayClick",
                                  "ButtonNext", "TapToContinue", "Exit"};
    return std::ranges::any_of(kEndings, [&](const char* ending) { return button.name.ends_with(ending); });
}

}  // namespace

Monkey::Monkey(Driver& driver, Random& dice, Findings& findings)
    : driver(driver), dice(dice), coverage(findings.coverage), inspector(driver, findings) {}

void Monkey::Play(int ticks) {
    // Tested only between deeds, so a deed that has begun may run past this tick.
    end = Time::Tick() + ticks;
    try {
        while (Time::Tick() < end && !driver.Quitting()) {
            Act();
            driver.TakeJournal();
        }
    } catch (const std::exception& error) {
        // Whatever standard exception comes up becomes a `GameFault`, with the kept deeds first,
        // then the tick, the message and the scene.
        throw GameFault(fmt::format("{}\n{}: {} in {}", fmt::join(deeds, "\n"), Time::Tick(), error.what(),
                                    Engine::Current().scenes.CurrentName()));
    }
}

void Monkey::Act() {
    // The flag is cleared before the route starts; left set, it would make each later `Wait`
    // return without a tick.
    if (std::exchange(routeIsDue, false)) return FollowRoute();
    const Button* jump = Input::BoundButton(Key::Jump);
    const bool inLevel = jump && jump->ReachablePixel();
    // The mood is thrown anew in 2% of the deeds and then changes half the time, so about once in
    // 100.
    if (dice.Chance(2)) eager = dice.Chance(50);
    if (inLevel && dice.Chance(eager ? 98 : 85)) return Steer();
    // One time in ten the keys stay held while a menu button is tapped or mischief is made.
    if (dice.Chance(90)) driver.LetGo();
    if (dice.Chance(inLevel ? 75 : 20)) {
        MakeMischief();
    } else {
        TapButtons(dice.Chance(85) ? 1 : dice.Range(2, 4));
    }
    // Half the time the next deed falls into whatever this one has set moving.
    Wait(dice.Chance(50) ? dice.Range(1, 8) : dice.Range(8, kSecond));
}

void Monkey::FollowRoute() {
    // `Range` leaves out its upper bound. In 40% of the cases the route is dropped at a random
    // moment within 60 s, perhaps before its first step.
    const int64_t until = dice.Chance(60) ? end : Time::Tick() + dice.Range(0, 60 * kSecond);
    Note("follows the route of " + NameOf(AsTestLevel(ChosenLevel())));
    driver.LetGo();
    RouteFollower follower(driver);
    while (Time::Tick() < until && !driver.Quitting() && follower.Step()) {
        inspector.Check();
        if (Time::Scale() == 0 || (GameController::instance && GameController::instance->Ended())) break;
    }
    // The game's own dice get a seed from the monkey's, so play after the route still follows from
    // the seed of the run.
    Random::Play() = Random(uint64_t(dice.Range(0, std::numeric_limits<int>::max())));
    Note("leaves the route");
}

void Monkey::Steer() {
    // Each key is thrown for separately, so Right and Left are held together in about 9% of the
    // cases (75% of 12%).
    constexpr std::array<std::pair<Key, int>, 4> kShareHeld{
        {{Key::Right, 75}, {Key::Left, 12}, {Key::Jump, 50}, {Key::Attack, 15}}};
    for (const auto& [key, percent] : kShareHeld) {
        // `Driver::Hold` throws when it must press a key without a button, and `Play` would report
        // that as a fault.
        if (Input::BoundButton(key)) driver.Hold(key, dice.Chance(percent));
    }
    Wait(dice.Range(2, 24));
}

void Monkey::TapButtons(int fingers) {
    const std::vector<Driver::ReachableButton> buttons = driver.Buttons();
    if (buttons.empty()) return;
    inspector.CheckPlayerHasAMove();
    if (buttons.front().name == "Ad.Close" && dice.Chance(60)) {
        Note("watches an ad to its end");
        // The ad's button is left alone here; whatever is within reach afterwards is for the next
        // deed.
        return Wait(kLongerThanAnAd);
    }
    std::vector<Vec2> pixels;
    for (int finger = 0; finger < fingers; ++finger) {
        const auto& [name, pixel] = Choose(buttons);
        Note(fmt::format("finger {} taps {}", finger, name));
        // Counted at once, so `Choose` already sees it for the next finger of the same deed.
        ++coverage.buttons[name];
        Input::FeedTouch(finger, TouchPhase::Down, pixels.emplace_back(pixel));
    }
    Wait(dice.Chance(95) ? 1 : dice.Range(2, 2 * kSecond));
    for (int finger = 0; finger < fingers; ++finger) {
        // Each finger lifts where it came down, even if the button has gone. The lift is fed even
        // when a due route has cut the waits short, so no finger stays behind.
        Input::FeedTouch(finger, TouchPhase::Up, pixels[size_t(finger)]);
        Wait(dice.Range(0, 2));
    }
}

const Driver::ReachableButton& Monkey::Choose(const std::vector<Driver::ReachableButton>& buttons) {
    // Searched from the back: of several buttons that lead on, the last in the list is taken.
    const auto onward = std::find_if(buttons.rbegin(), buttons.rend(), LeadsToPlay);
    if (eager && onward != buttons.rend()) return *onward;
    // Half the time the less tried of two, so that rare buttons get their turn.
    const auto& first = buttons[size_t(dice.Range(0, int(buttons.size())))];
    const auto& second = buttons[size_t(dice.Range(0, int(buttons.size())))];
    // With 3 taps on the first and 1 on the second, the second is taken half the time. With equal
    // counts it is the first. A name not yet in the tally enters it with 0.
    return dice.Chance(50) && coverage.buttons[second.name] < coverage.buttons[first.name] ? second : first;
}

void Monkey::MakeMischief() {
    // The roll is 0 to 99, so the bands are 20% back key, 25% swipe, 25% stray finger, 7% clock,
    // 8% ads, 5% leaving the app and 9% idling. The last 1% sends a message one time in ten and
    // otherwise does nothing.
    const int roll = dice.Range(0, 100);
    if (roll < 20) {
        Note("presses the back key");
        driver.Back();
    } else if (roll < 45) {
        Swipe();
    } else if (roll < 70) {
        MoveStrayFinger();
    } else if (roll < 77) {
        JumpClock();
    } else if (roll < 85) {
        // `Range(1, 3)` gives 1 or 2, the two supplies other than `Ready`.
        const auto supply = dice.Chance(50) ? AdSupply::Ready : AdSupply(dice.Range(1, 3));
        Note(supply == AdSupply::Ready ? "the ads come" : "the ads go");
        driver.SetAds(supply);
    } else if (roll < 90) {
        Note("leaves the app and comes back");
        Engine::Current().SetPaused(true);
        // No tick runs between pausing and resuming, so the game finds the clock moved when it
        // comes back.
        JumpClock();
        Engine::Current().SetPaused(false);
    } else if (roll < 99) {
        Wait(dice.Range(kSecond, 6 * kSecond));
    } else if (dice.Chance(10)) {
        SendPushMessage();
    }
}

void Monkey::Swipe() {
    const std::vector<Driver::ReachableButton> buttons = driver.Buttons();
    const Vec2 from = buttons.empty() || dice.Chance(50) ? AnyPixel() : Choose(buttons).pixel,
               to = AnyPixel();
    const int steps = dice.Range(1, 20);
    Note(fmt::format("swipes from {} {} to {} {}", from.x, from.y, to.x, to.y));
    Input::FeedTouch(kSwipingFinger, TouchPhase::Down, from);
    for (int step = 1; step <= steps; ++step) {
        Wait(1);
        // The last step has a share of 1 and so ends exactly at `to`; with a single step the
        // finger leaps there.
        Input::FeedTouch(kSwipingFinger, TouchPhase::Move, Lerp(from, to, float(step) / float(steps)));
    }
    Input::FeedTouch(kSwipingFinger, TouchPhase::Up, to);
}

// It stays down over whatever else happens meanwhile, scene changes included.
void Monkey::MoveStrayFinger() {
    // A raised finger can only come down; one that is down moves in 30% of the cases and lifts in
    // the rest.
    const TouchPhase phase = !strayFingerDown  ? TouchPhase::Down
                             : dice.Chance(30) ? TouchPhase::Move
                                               : TouchPhase::Up;
    const Vec2 pixel = AnyPixel();
    strayFingerDown = phase != TouchPhase::Up;
    Note(fmt::format("a stray finger is {} at {} {}", strayFingerDown ? "down" : "up", pixel.x, pixel.y));
    Input::FeedTouch(kStrayFinger, phase, pixel);
}

void Monkey::JumpClock() {
    constexpr int kMinute = 60, kDay = 24 * 60 * kMinute;
    constexpr std::array kReaches{10 * kMinute, 60 * kMinute, 2 * kDay, 400 * kDay};
    const int reach = kReaches[size_t(dice.Range(0, int(kReaches.size())))];
    // The clock may also go back, by up to half the reach: for ten minutes, from -300 to 599 s.
    const int seconds = dice.Range(-reach / 2, reach);
    Note(fmt::format("the clock jumps {} s", seconds));
    driver.MoveClock(std::chrono::seconds(seconds));
}

void Monkey::SendPushMessage() {
    const std::filesystem::path inbox = Engine::Current().options.dataFolder / "inbox";
    Note("a push message comes");
    create_directories(inbox);
    std::ofstream(inbox / "monkey.json") << fmt::format(
        R"({{"version":"{}.5","title":"News","message":"More","link_update":"https://example.org"}})",
        dice.Range(0, 3));
}

void Monkey::Wait(int ticks) {
    for (int i = 0; i < ticks && !routeIsDue && !driver.Quitting(); ++i) {
        driver.Step();
        // The dice are thrown at each tick, and `LevelArrives` is asked only when they allow a
        // route. The flag ends the loop after the inspection of this tick.
        routeIsDue = dice.Chance(kRoutesFollowed) && RouteFollower::LevelArrives();
        inspector.Check();
    }
}

Vec2 Monkey::AnyPixel() {
    const Vec2 screen = Screen::Pixels();
    return {float(dice.Range(0, int(screen.x))), float(dice.Range(0, int(screen.y)))};
}

void Monkey::Note(const std::string& deed) {
    deeds.push_back(fmt::format("{}: {}", Time::Tick(), deed));
    if (deeds.size() > kDeedsKept) deeds.pop_front();
}
