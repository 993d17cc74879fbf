/*
 * Carries out text commands on a `Driver` and answers each with one line of JSON. `RunCommand`
 * splits a line into `Words`; `Answer` handles the commands that report something and leaves the
 * others to `Act`, whose answer is an empty object. Arguments are read from left to right, and the
 * last goes through `Last`, so a malformed line is refused before the game is touched.
 * `RunCommands` turns a `CommandError` into an error answer and reads on, while other exceptions
 * end it.
 */
#include "playtest/Commands.h"

#include <charconv>
#include <sstream>

#include <fmt/format.h>
#include "engine/base/ClassName.h"
#include "engine/render/Renderer.h"
#include "engine/store/Store.h"
#include "playtest/GameState.h"

namespace {

/// Ten thousand years: any further and the calendar's arithmetic overflows.
constexpr double kLargestClockMove = 3.2e11;
constexpr float kLargestCoordinate = 1e6;

/// The words after a command's name.
class Words {
public:
    explicit Words(const std::string& line) : in(line) {}

    // Skips the spaces first. A `#` opens a comment only at the start of a word; inside one, as in
    // `a#b`, it belongs to the word.
    bool AtEnd() { return (in >> std::ws).eof() || in.peek() == '#'; }

    std::string Next() {
        std::string word;
        if (AtEnd() || !(in >> word)) throw CommandError("an argument is missing");
        return word;
    }
    /// What is left of the line, which may hold spaces.
    std::string Rest() {
        // Only the first word is tested for a comment, so a later `#` stays in the text. Trailing
        // spaces and a carriage return are cut off: ` a b.png  ` gives `a b.png`.
        std::string rest = Next(), more;
        std::getline(in, more);
        rest += more;
        return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
    }
    template <class T>
    T Number(T least = std::numeric_limits<T>::lowest(), T most = std::numeric_limits<T>::max()) {
        const std::string word = Next();
        T value{};
        const auto [end, error] =
            std::from_chars(word.data() + word.starts_with('+'), word.data() + word.size(), value);
        // The whole word must be used up: `5x` stops at the `x`, while a good number stops at the
        // string's closing zero. The negated range test also refuses a NaN, for which every
        // comparison is false.
        if (error != std::errc() || *end != '\0' || !(value >= least && value <= most)) {
            throw CommandError(fmt::format("\"{}\" is not a number from {} to {}", word, least, most));
        }
        return value;
    }
    Vec2 Point() {
        // Braces evaluate from left to right, so x is read before y.
        return {Number(-kLargestCoordinate, kLargestCoordinate),
                Number(-kLargestCoordinate, kLargestCoordinate)};
    }
    /// The enumerator whose name is next; `names` are in the order of the enumeration.
    template <class Enum>
    Enum OneOf(std::initializer_list<std::string_view> names) {
        const std::string word = Next();
        const auto found = std::ranges::find(names, word);
        if (found == names.end())
            throw CommandError(fmt::format("\"{}\" is not one of {}", word, fmt::join(names, ", ")));
        return Enum(found - names.begin());
    }
    /// Passes the last argument through, so that a line with too many is refused before it acts.
    template <class T>
    T Last(T value) {
        if (!AtEnd()) throw CommandError("there are too many arguments");
        return value;
    }

private:
    std::istringstream in;
};

Json State(const Driver& driver) {
    Json state{{"tick", Time::Tick()}, {"scene", Engine::Current().scenes.CurrentName()}};
    // Fields of the same name in `GameState` would replace the two above.
    state.update(GameState());
    Json& buttons = state["buttons"] = Json::array();
    for (const auto& [name, pixel] : driver.Buttons()) {
        buttons.push_back({{"name", name}, {"x", std::lround(pixel.x)}, {"y", std::lround(pixel.y)}});
    }
    state["texts"] = driver.Texts();
    return state;
}

// True if the object or anything below it, at whatever depth, has a visible renderer.
bool Visible(const GameObject& object) {
    const auto seen = [](const auto& component) {
        const auto* renderer = dynamic_cast<const Renderer*>(component.get());
        return renderer && renderer->Visible();
    };
    return std::ranges::any_of(object.Components(), seen) ||
           std::ranges::any_of(object.Children(), [](const GameObject* child) { return Visible(*child); });
}

Json Objects(const std::string& className) {
    Json objects = Json::array();
    for (const GameObject* object : Engine::Current().scenes.AllObjects()) {
        const auto isOfClass = [&](const auto& component) {
            // Compares the actual class of the component, so asking for a base class does not find
            // those derived from it.
            return ClassName(typeid(*component.get())) == className;
        };
        if (std::ranges::none_of(object->Components(), isOfClass)) continue;
        objects.push_back({{"x", Rounded(object->Position().x)},
                           {"y", Rounded(object->Position().y)},
                           {"active", object->ActiveInHierarchy()},
                           {"visible", Visible(*object)}});
    }
    return {{"objects", objects}};
}

Json Stored(const std::string& key) {
    const auto value = Store::Find(key);
    // A key that is not stored answers null and is no error.
    return {{"value", value ? Json::parse(Store::JsonText(*value)) : Json()}};
}

/// Carries out a command whose answer is `{}`.
void Act(Driver& driver, const std::string& command, Words& words) {
    if (command == "down" || command == "up") {
        driver.Hold(words.Last(words.OneOf<Key>({"left", "right", "jump", "attack"})), command == "down");
    } else if (command == "touch") {
        const int finger = words.Number<int>();
        const auto phase = words.OneOf<TouchPhase>({"down", "move", "up"});
        Input::FeedTouch(finger, phase, words.Last(words.Point()));
    } else if (command == "back") {
        // `Last` hands the driver through only if nothing follows the command.
        words.Last(&driver)->Back();
    } else if (command == "place") {
        if (!PlaceHero(words.Last(words.Point()))) throw CommandError("there is no hero in this scene");
    } else if (command == "clock") {
        const std::chrono::duration<double> by(
            words.Last(words.Number(-kLargestClockMove, kLargestClockMove)));
        // Half a second becomes 500,000 µs. The largest move, 3.2e17 µs, still fits into 64 bits.
        driver.MoveClock(round<std::chrono::microseconds>(by));
    } else if (command == "ads") {
        driver.SetAds(words.Last(words.OneOf<AdSupply>({"ready", "empty", "offline"})));
    } else if (command == "shot") {
        driver.Shot(words.Rest());
    } else {
        throw CommandError(fmt::format("there is no command \"{}\"", command));
    }
}

Json Answer(Driver& driver, Words& words) {
    const std::string command = words.Next();
    if (command == "step") {
        // `step 0` is allowed: it runs no tick and answers the state.
        driver.Step(words.Last(words.Number<int>(0)));
        return State(driver);
    }
    if (command == "tap") {
        const std::string name = words.Next();
        // The number counts from 0 among the buttons of that name, so `tap Play 1` takes the
        // second.
        driver.Tap(name, words.AtEnd() ? 0 : words.Last(words.Number<int>(0)));
        return State(driver);
    }
    if (command == "objects") return Objects(words.Last(words.Next()));
    if (command == "stored") return Stored(words.Last(words.Next()));
    if (command == "log") {
        const Journal journal = words.Last(&driver)->TakeJournal();
        return {{"events", journal.events}, {"sounds", journal.sounds}, {"links", journal.links}};
    }
    Act(driver, command, words);
    return Json::object();
}

std::string OneLine(const Json& json) {
    // Bytes that are not valid UTF-8 are replaced, where `dump` would by default throw. Line
    // breaks inside strings are escaped, which keeps the answer on one line.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
    Words words(line);
    return words.AtEnd() ? "" : OneLine(Answer(driver, words));
}

void RunCommands(Driver& driver, std::istream& in, std::ostream& out) {
    // Quitting is tested before reading, so no further line is taken from the input once the game
    // has quit.
    for (std::string line; !driver.Quitting() && out && std::getline(in, line);) {
        std::string answer;
        try {
            answer = RunCommand(driver, line);
        } catch (const CommandError& error) {
            answer = OneLine({{"error", error.what()}});
        }
        // Flushed each time, so that a program at the other end of a pipe can read an answer
        // before it sends the next command.
        if (!answer.empty()) out << answer << '\n' << std::flush;
    }
}
