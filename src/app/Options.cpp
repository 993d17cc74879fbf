/*
 * Turns command-line text into checked `Options`. CLI11 sorts the arguments into plain strings
 * first; `ParseSize`, `ParseTime` and `ParseLevel` then match each string against a pattern
 * through `Numbers` and check its range. Text that fails goes to `Refuse`, which throws an
 * `InputError` naming the option, so `Parse` never returns half-checked values.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <regex>

#include <fmt/format.h>
#include "core/Theme.h"
#include "engine/base/InputError.h"

namespace {

constexpr int kLevelsInTheme = 10;
constexpr int kSmallestSide = 64, kLargestSide = 8192;

[[noreturn]] void Refuse(const std::string& option, const std::string& text, std::string_view wanted) {
    throw InputError(option, fmt::format("\"{}\" is not {}", text, wanted));
}

/// The pattern's groups as numbers; none when the text does not match.
std::vector<int> Numbers(const std::string& text, const char* pattern) {
    // Group 0 is the whole match, so the loop starts at 1. The patterns cap the digits in each
    // group, which keeps `std::stoi` from overflowing.
    std::vector<int> numbers;
    if (std::smatch match; std::regex_match(text, match, std::regex(pattern))) {
        for (size_t i = 1; i < match.size(); ++i) numbers.push_back(std::stoi(match[i]));
    }
    return numbers;
}

Vec2 ParseSize(const std::string& text) {
    const std::vector<int> sides = Numbers(text, R"((\d{1,5})x(\d{1,5}))");
    // The empty test must come first, since `min` and `max` need at least one element. "1280x720"
    // gives 1280 and 720 and passes; "32x720" is refused because 32 is under 64.
    if (sides.empty() || std::ranges::min(sides) < kSmallestSide || std::ranges::max(sides) > kLargestSide) {
        Refuse("--size", text, fmt::format("WIDTHxHEIGHT, each from {} to {}", kSmallestSide, kLargestSide));
    }
    return {float(sides[0]), float(sides[1])};
}

Device::LocalTime ParseTime(const std::string& text) {
    using namespace std::chrono;
    const std::vector<int> n = Numbers(text, R"((\d{4})-(\d\d)-(\d\d)T([01]\d|2[0-3]):([0-5]\d):([0-5]\d))");
    // No match leaves a zero date, whose month 0 is not `ok()`, so one test refuses both bad text
    // and impossible days such as 2025-02-30. The pattern itself limits the clock to 23:59:59.
    const year_month_day date = n.empty() ? year_month_day{} : year(n[0]) / n[1] / n[2];
    if (!date.ok()) Refuse("--now", text, "a time as YYYY-MM-DDTHH:MM:SS");
    return local_days(date) + hours(n[3]) + minutes(n[4]) + seconds(n[5]);
}

}  // namespace

TestLevel ParseLevel(const std::string& text) {
    const std::string theme = text.substr(0, text.find(':'));
    const std::vector<int> number = Numbers(text, R"(\w+:(\d{1,2}))");
    // An unknown theme counts 0 times and so has 0 levels, which refuses every number. "snow:3"
    // passes if snow is a theme, as 3 is at most 1 * 10; "snow:11" and "tutorial:2" do not.
    const int levels = theme == "tutorial" ? 1 : int(std::ranges::count(kThemeNames, theme)) * kLevelsInTheme;
    if (number.empty() || number[0] < 1 || number[0] > levels) {
        Refuse("--level", text,
               fmt::format("tutorial:1, or THEME:N with a theme of {} and N from 1 to {}",
                           fmt::join(kThemeNames, ", "), kLevelsInTheme));
    }
    return {theme, number[0]};
}

std::optional<Options> Options::Parse(Program program, std::vector<std::string> arguments) {
    Options options;
    const bool playtest = program == Program::Playtest;
    CLI::App app(playtest ? "Bramblehop without a window, driven by commands on standard input."
                          : "Bramblehop, a platform game.",
                 playtest ? "playtest" : "bramblehop");
    // Optional, so that an option left out can be told from one that was given, and the defaults
    // in `Options` stay.
    std::optional<std::string> size, level, levelFile, now;
    app.add_option("--data", options.dataFolder, "The folder for saved progress")->type_name("DIR");
    app.add_option("--size", size, "The screen's size in pixels (1280x720)")->type_name("WxH");
    app.add_option("--level", level, "Runs one level alone, as snow:3 or tutorial:1")->type_name("THEME:N");
    app.add_option("--level-file", levelFile, "Runs any level file")->type_name("PATH");
    app.add_option("--remote-config", options.launch.remoteConfigUrl, "Where the remote configuration is")
        ->type_name("URL");
    app.add_option("--time-url", options.launch.timeUrl, "Where the time service is")->type_name("URL");
    // The windowed game does not know these two options, so CLI11 rejects them there as it does
    // any unknown argument.
    if (playtest) {
        app.add_option("--seed", options.seed, "The seed of all chance (1)")->type_name("N");
        app.add_option("--now", now, "The local clock at tick 0")->type_name("YYYY-MM-DDTHH:MM:SS");
    }

    try {
        std::ranges::reverse(arguments);  // CLI11 takes them from the back.
        app.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw InputError(app.get_name(), error.what());
    }

    if (size) options.screenSize = ParseSize(*size);
    if (now) options.now = ParseTime(*now);
    // Either option makes a test level. With both, the theme and number come from `--level` and
    // the file is added below; with `--level-file` alone, they keep their defaults.
    if (level || levelFile) options.launch.testLevel = level ? ParseLevel(*level) : TestLevel{};
    if (levelFile) {
        // The overload with an error code returns false instead of throwing, so a path that cannot
        // be examined also ends in the `InputError`.
        if (std::error_code ignored; !std::filesystem::is_regular_file(*levelFile, ignored)) {
            throw InputError(*levelFile, "there is no such level file");
        }
        options.launch.testLevel->file = *levelFile;
    }
    return options;
}
