/*
 * Hands broken or oversized level texts to the loader and checks that each is refused with an
 * InputError that names the line at fault. Each test fills a table of levels and expected
 * messages, which the fixture launches one after another. The expected line numbers rest on the
 * layout that Wave and Flat give the text.
 */
#include "engine/base/InputError.h"
#include "support/LevelTest.h"

namespace {

class LevelFileFaults : public LevelTest {
protected:
    /// Each level is refused with a fault that ends with its line and what is wrong.
    void ExpectRefused(std::span<const std::pair<std::string, const char*>> cases) {
        for (const auto& [toml, fault] : cases) {
            // The fault must follow the file's extension directly, which ties the line number to
            // its place. What comes after it is left open, so ":8: a number" is enough.
            EXPECT_THAT([&] { LaunchLevel(toml); },
                        testing::ThrowsMessage<InputError>(testing::HasSubstr(std::string(".toml") + fault)))
                << toml;
        }
    }
};

TEST_F(LevelFileFaults, AreRefusedWithTheirLine) {
    const std::string plain = Flat("..S.....m...........");
    const auto mushroom = [](std::string_view keys) {
        // The keys follow the kind directly, so they are empty or begin with a comma: `, sped = 2`
        // gives `m = { kind = 'MushroomCap', sped = 2 }`.
        return fmt::format("m = {{ kind = 'MushroomCap'{} }}", keys);
    };
    // A wave's keys are on line 2, its rows begin on line 4, and after two rows its legend is on line 8.
    const std::pair<std::string, const char*> cases[] = {
        {Wave(plain), ":4: unknown sign 'm'"},
        {Wave(plain, "m = { kind = 'Dragon' }"), ":8: unknown kind \"Dragon\""},
        {Wave(plain, mushroom(", sped = 2")), ":8: a MushroomCap has no key \"sped\""},
        {Wave(plain, mushroom(", speed = -1")), ":8: \"speed\" must be from 0"},
        {Wave(plain, mushroom(", speed = 'fast'")), ":8: a number"},
        {Wave(plain, "o = { kind = 'MushroomCap' }"), ":8: 'o' is a fixed sign"},
        {Wave(plain, mushroom(""), "mode = 'LAVA'"), ":2: unknown name \"LAVA\""},
        {Wave(plain, mushroom(""), "gravity = 2"), ":2: unknown key \"gravity\""},
        {Wave("\n..S.................\n###################\n"), ":5: this row is 19 wide"},
        {Wave("\n..S.................\n####################\n''', '''\n....\n"),
         ":6: this block is 1 rows high"},
        {Wave(Flat("....................")), ":1: this wave has no S"},
        {Wave(Flat("..S..S..............")), ":4: this wave has a second S"},
        {Wave("\n..S.................\n##.#################\n"), ":4: there is no ground under S"},
        {Wave("\n..S.....m...........\n########.###########\n", mushroom("")),
         ":4: there is no ground under the MushroomCap"},
        {Wave(Flat("..S..G..............")), ":4: "},
        {Wave(Flat("..S..")), ":3: a wave is at least 20"},
        {"wave = []", ":1: a level has at least one wave"},
        {"[[wave]\n", ":1: "},
        {Wave(plain, "m = { kind = 'PlatformOneWay', movePath = [[0, -1e30]] }"),
         ":8: \"movePath\" must stay within 70 across and 65 up or down"},
        {Wave(plain, "m = { kind = 'Arrow', targetObject = [1e9, 0] }"),
         ":8: \"targetObject\" must stay within 70"},
    };
    ExpectRefused(cases);
}

TEST_F(LevelFileFaults, BeyondTheBoundsAreRefusedBeforeTheyAreBuilt) {
    const auto repeat = [](std::string_view text, int times) {
        std::string repeated;
        for (int i = 0; i < times; ++i) repeated += text;
        return repeated;
    };
    // Rows above a floor, with the start in the lowest.
    const auto tall = [&](std::string_view row, int rows) {
        // A row must be at least 3 wide, or the subtraction below wraps round. The start's row and
        // the floor are added to the repeated rows: 199 of them make 201, one over the limit.
        return "\n" + repeat(fmt::format("{}\n", row), rows) +
               Flat("..S" + std::string(row.size() - 3, '.')).substr(1);
    };
    const std::string platforms = Flat("..S..pp.pp.pp.pp.pp.p....");
    // Two points give `movePath = [[0, 1], [0, 1], ]`; TOML allows the last comma. With 11 `p`
    // signs, 50 points each make 550, over the 500 of a level. At 51 points that limit is broken
    // too, yet the single list must be the fault reported.
    const auto path = [&](int points) { return "movePath = [" + repeat("[0, 1], ", points) + "]"; };
    // The grid's line is 3, the legend's 8, and a second wave's grid is on line 11.
    const std::pair<std::string, const char*> cases[] = {
        {Wave(Flat("..S" + std::string(3998, '.'))), ":3: a level is at most 4000 cells wide"},
        {Wave(Flat(std::string(2100, '.') + "S")) + Wave(Flat(std::string(2100, '.') + "S")),
         ":11: a level is at most 4000 cells wide"},
        {Wave(tall(std::string(20, '.'), 199)), ":3: a grid is at most 200 rows high"},
        {Wave(tall(std::string(1500, '.'), 140)), ":3: a level holds at most 200000 cells"},
        {Wave(tall(std::string(700, 'o'), 3)), ":3: a level holds at most 2000 things"},
        {Wave(platforms, "p = { kind = 'Platform', " + path(51) + " }"),
         ":8: a list holds at most 50 points"},
        {Wave(platforms, "p = { kind = 'Platform', " + path(50) + " }"),
         ":3: the lists of a level hold at most 500 points together"},
    };
    ExpectRefused(cases);
}

}  // namespace
