// Everything that the game reads from outside, damaged at random. `--gtest_shuffle --gtest_repeat=N` tries
// other damage.

#include <nlohmann/json.hpp>
#include <regex>

#include "engine/base/InputError.h"
#include "monkey/Monkey.h"
#include "monkey/Rampage.h"
#include "routes/Route.h"
#include "support/Files.h"
#include "support/StartedGameTest.h"

using namespace testing;
using Document = nlohmann::json;

// Holds the dice and the ways to do damage. Spoil damages plain text, Spoiled damages a JSON
// document value by value with its help, and LetTheMonkeyPlay then shows whether the game can live
// with the result. All of them draw from the same dice, so adding or moving a roll changes all
// damage that comes after it.
class MutationTest : public StartedGameTest {
protected:
    template <class List>
    auto Any(const List& list) {
        // The upper end of Range is excluded, so the index stays inside the list. The list must
        // not be empty.
        return *std::next(std::begin(list), dice.Range(0, int(std::size(list))));
    }

    /// Puts a value that is at or beyond some limit in place of a number.
    void SpoilNumber(std::string& text) {
        constexpr std::array kValues{"0",           "-1",         "1",     "99",   "2147483647",
                                     "-2147483648", "4294967296", "0.001", "1e38", "-1e38",
                                     "nan",         "inf",        "true",  "[]"};
        static const std::regex number("-?[0-9][0-9.]*");
        const std::vector<std::smatch> numbers(std::sregex_iterator(text.begin(), text.end(), number), {});
        if (numbers.empty()) return;
        // The match points into the text, so it must not be used once the text has been replaced.
        const std::smatch chosen = Any(numbers);
        text.replace(size_t(chosen.position()), size_t(chosen.length()), Any(kValues));
    }
    void Spoil(std::string& text) {
        // Repeated damage may have cut the text down to nothing, and then there is no position to
        // choose.
        if (text.empty()) return;
        const auto at = size_t(dice.Range(0, int(text.size()))), length = size_t(dice.Range(1, 40));
        // Four rolls in ten cut the text off, remove a piece, double a piece or change one byte;
        // the other six go for a number. Doubling two characters at position 1 turns "abcd" into
        // "abcbcd". A piece that reaches past the end is cut short there.
        switch (dice.Range(0, 10)) {
            case 0: text.resize(at); break;
            case 1: text.erase(at, length); break;
            case 2: text.insert(at, text.substr(at, length)); break;
            case 3: text[at] = char(dice.Range(0, 256)); break;
            default: SpoilNumber(text);
        }
    }
    /// Mostly inside its values, since a document that does not parse is refused whole.
    std::string Spoiled(Document document) {
        // Thirteen values, in an order that matters: the integers come first, so that a roll below
        // 5 picks one of them. The string of nines is larger than a signed 64-bit number can hold.
        const Document kOddities = Document::parse(
            R"([0, -1, 7, 2147483647, -2147483648, 1e30, "", "x", "{}", "9999999999999999999", "{0}%s\n\u0000\u20ac",
                null, []])");
        for (Document& value : document) {
            // About three values in ten are changed, which leaves enough intact for the game to
            // get going.
            if (dice.Chance(70)) continue;
            // Values that are not strings are always replaced whole. Of the strings one in five is
            // replaced, and the others get one to three rounds of damage to their text.
            if (!value.is_string() || dice.Chance(20)) {
                // The first five are integers, as the store holds them.
                value = kOddities[size_t(dice.Range(0, value.is_number() && dice.Chance(95) ? 5 : 13))];
            } else {
                for (int i = dice.Range(1, 4); i > 0; --i) Spoil(value.get_ref<std::string&>());
            }
        }
        // A changed byte can leave a string that is not valid UTF-8. By default dump would throw
        // on it; here it writes the replacement character instead.
        std::string text = document.dump(-1, ' ', false, Document::error_handler_t::replace);
        // Now and then the finished text is damaged as well, which may break the JSON itself.
        if (dice.Chance(15)) Spoil(text);
        return text;
    }

    void WriteAdvancedSave() {
        Wipe();
        SaveFile(DataFolder()).Write(AdvancedSave(dice.Range(0, 51), dice));
    }
    void LetTheMonkeyPlay(int seconds) {
        Findings findings;
        // The monkey reports a fault by throwing, so playing on without an exception is the whole
        // check.
        EXPECT_NO_THROW(Monkey(*driver, dice, findings).Play(seconds * kSecond));
        ForgetLines();
    }
    static Document Example(const std::string& name) {
        return Document::parse(ReadFile(TESTS_DIR "/../docs/examples/" + name));
    }

    // A plain run uses seed 1 and does the same damage each time. With shuffling the seed is the
    // one that gtest prints, so a failure can be repeated by passing it back with
    // --gtest_random_seed.
    Random dice{GTEST_FLAG_GET(shuffle) ? uint64_t(UnitTest::GetInstance()->random_seed()) : 1};
};

TEST_F(MutationTest, ADamagedSaveStillPlays) {
    WriteAdvancedSave();
    Launch();
    LetTheMonkeyPlay(120);
    // The game has to end first, so that the file read next holds what was stored.
    Quit();
    Document save = Document::parse(ReadFile(DataFolder() / "prefs.json"));
    // What the monkey may not have come to store.
    for (const char* key : {"TIMESPIN", "TIMECOINVIDEO", "TIMEBUMERANGVIDEO", "TimeReward"})
        save.emplace(key, "638766000000000000");
    // A key that the monkey did store keeps its value, since emplace does not overwrite.
    for (const char* key :
         {"VIDEOSPIN", "CoinVideo", "BumerangVideo", "DailyRewards", "DailyRewarded", "Sound"})
        save.emplace(key, 1);
    // Each round damages a fresh copy of the same save, so damage does not pile up. The trace
    // prints the text that made a round fail.
    for (int round = 0; round < 15; ++round) {
        const std::string text = Spoiled(save);
        SCOPED_TRACE(text);
        Wipe();
        WriteFile(DataFolder() / "prefs.json", text);
        Launch();
        LetTheMonkeyPlay(45);
    }
}

TEST_F(MutationTest, DamagedRemoteValuesAndPushMessagesStillPlay) {
    Document remote = Example("remote-config.json");
    // The value is a string that itself holds JSON, so damage to the string reaches the inner
    // document. With 90 percent the rating box is likely to turn up during the short play.
    remote["JsonRate"] =
        R"({"MenuRate":{"percentShowPopupRateOnMapScene":90,"timeDelayShowPopupRateOnMapScene":1,
        "rateLevelDefaultOnGameWin":0,"rateLevelStartOnGameWin":1,"ratePercentOnGameWin":90}})";
    remote["JsonDailyRewards"] =
        R"({"MenuDailyRewards":[{"value":7,"sort":"coins"},{"value":5,"sort":"alives"}]})";
    for (int round = 0; round < 15; ++round) {
        const std::string values = Spoiled(remote), message = Spoiled(Example("push-message.json"));
        SCOPED_TRACE(values + "\n" + message);
        WriteAdvancedSave();
        WriteFile(DataFolder() / "remote.json", values);
        WriteFile(DataFolder() / "inbox/message.json", message);
        // A file URL brings the values in without a network.
        Launch({"--remote-config", "file://" + (DataFolder() / "remote.json").string()});
        LetTheMonkeyPlay(45);
    }
}

TEST_F(MutationTest, ADamagedLevelFilePlaysOrIsRefusedInOneLine) {
    int played = 0, refused = 0;
    for (const TestLevel& level : CampaignLevels()) {
        std::string text =
            ReadFile(fmt::format(TESTS_DIR "/../assets/levels/{}/{:02}.toml", level.theme, level.number));
        // Drops comment lines, so that no damage is wasted on them. The blank after the sign is
        // part of the pattern, because rows of the grid may begin with # as well.
        text = std::regex_replace(text, std::regex("\n# [^\n]*"), "");
        if (dice.Chance(70)) Spoil(text);
        // Signs out of place.
        for (int swaps = dice.Range(0, 3); swaps > 0; --swaps) {
            const size_t sign = text.find_first_not_of(".#o\n", size_t(dice.Range(0, int(text.size()))));
            const size_t cell = text.find("..", size_t(dice.Range(0, int(text.size()))));
            // A search that finds nothing gives npos, which both comparisons rule out, and the
            // first also keeps the next character in range. The dot after the sign makes it likely
            // to stand in the grid: in "..S." the S qualifies.
            if (sign < text.size() - 1 && cell < text.size() && text[sign + 1] == '.')
                std::swap(text[sign], text[cell]);
        }
        SCOPED_TRACE(text);
        try {
            LaunchLevel(text, {"--level", NameOf(level)});
        } catch (const InputError& error) {
            EXPECT_THAT(error.what(), MatchesRegex("[^\n]*level.toml[^\n]*"));
            ++refused;
            continue;
        }
        // The route leads past whatever was damaged, for as long as it holds.
        std::istringstream route(ReadFile(RouteFile(level)));
        for (std::string line; std::getline(route, line);) Do(line);
        ++played;
    }
    // Both outcomes must occur, or the damage was too heavy or too light to test anything.
    EXPECT_GT(played, 0);
    EXPECT_GT(refused, 0);
}
