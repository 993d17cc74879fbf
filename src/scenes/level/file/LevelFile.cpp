/*
 * Reads a level file into waves of terrain and things, and refuses a faulty one with the line of
 * the fault. Load takes the waves in turn; for each, ReadWave joins the grid's blocks into Signs,
 * makes the terrain, reads the legend and then walks the cells to collect things and the start.
 * Nothing is built yet: a Thing keeps its legend entry for a Placement to read later. Limits on a
 * single wave are checked in ReadWave, and those on the whole level in Load.
 */
#include "scenes/level/file/LevelFile.h"

#include <fmt/format.h>

#include <sstream>

#include "core/config/ReadEnum.h"
#include "engine/assets/Assets.h"
#include "engine/base/InputError.h"

namespace {

constexpr char kGroundSign = '#', kEmptySign = '.', kStartSign = 'S';
constexpr std::array<std::pair<char, std::string_view>, 5> kFixedSigns{
    {{'C', "CheckPoint"}, {'G', "Gate"}, {'F', "FinishGate"}, {'o', "Gold"}, {'*', "Star"}}};
constexpr std::array<std::string_view, 4> kModes{"NORMAL", "BOSS", "ENDLESS", "WATER"};

/// What a 4:3 screen shows, rounded up.
constexpr int kLeastHeight = 15, kLeastWidth = 20;
/// Under an open sky the camera may follow a jump this far above the grid.
constexpr int kHeadroom = 4;
constexpr int kLongestCountDown = 999;
/// Far beyond any level of the campaign (at most 333 cells wide, 64 rows high, 12,516 cells, 231 things, 6
/// points to a list and 20 to a level), so that a hostile file is refused before it takes minutes and
/// gigabytes to build.
constexpr int kMostWidth = 4000, kMostHeight = 200, kMostCells = 200'000, kMostThings = 2000;
constexpr int kMostPoints = 50, kMostPointsInLevel = 500;

/// The blocks of a grid, joined; rows count from the top.
struct Signs {
    explicit Signs(const DataNode& grid) {
        for (const DataNode& block : grid.Items()) Append(block);
        if (rows.empty()) grid.Fail("the grid is empty");
    }

    // Adds a block to the right of the earlier ones. Blocks may differ in width but not in height,
    // or the rows would no longer line up.
    void Append(const DataNode& block) {
        std::istringstream text(block.As<std::string>());
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        // The text begins on the line after its opening quotes.
        const int first = block.Line() + 1;
        // The first block sets the height. An empty one leaves it at zero, which the next check
        // refuses.
        if (rows.empty()) rows.resize(lines.size());
        if (lines.empty() || lines.size() != rows.size())
            block.Fail(
                fmt::format("this block is {} rows high, and the first is {}", lines.size(), rows.size()));
        for (size_t row = 0; row < lines.size(); ++row) {
            if (lines[row].size() != lines[0].size()) {
                throw InputError(block.File(), first + int(row),
                                 fmt::format("this row is {} wide, and the block's first is {}",
                                             lines[row].size(), lines[0].size()));
            }
            rows[row] += lines[row];
        }
        // Only the new columns get this block's line; earlier ones keep theirs. With blocks 20 and
        // 10 wide, columns 0 to 19 point to the first and 20 to 29 to the second.
        topLines.resize(rows[0].size(), first);
    }

    int Width() const { return int(rows[0].size()); }
    int Height() const { return int(rows.size()); }
    // Cells count from the bottom and rows from the top: in a grid 10 high, y = 0 is row 9. There
    // is no range check, so the cell must lie inside the grid.
    char At(Cell cell) const { return rows[size_t(Height() - 1 - cell.y)][size_t(cell.x)]; }
    int LineOf(Cell cell) const { return topLines[size_t(cell.x)] + Height() - 1 - cell.y; }

    std::vector<std::string> rows;
    std::vector<int> topLines;  // For each column.
};

/// The offsets in the entry's lists, such as a path; each list is bounded.
int CountPoints(const DataNode& entry) {
    int points = 0;
    for (const auto& [key, value] : entry.Members()) {
        if (!value.IsArray()) continue;
        const std::vector<DataNode> items = value.Items();
        // Only lists of lists count. `[[0, 0], [3, 0], [3, 2]]` is 3 points, while a single offset
        // such as `[-4, 0]` starts with a number and is none.
        if (items.empty() || !items[0].IsArray()) continue;
        if (int(items.size()) > kMostPoints)
            value.Fail(fmt::format("a list holds at most {} points", kMostPoints));
        points += int(items.size());
    }
    return points;
}

std::map<char, Thing> ReadLegend(const DataNode& wave) {
    std::map<char, Thing> legend;
    // The fixed signs go in first, so that the check below also refuses a legend entry that would
    // redefine one.
    for (const auto& [sign, name] : kFixedSigns) legend[sign] = {FindKind(name)};
    if (!wave.Has("legend")) return legend;
    for (const auto& [sign, entry] : wave["legend"].Members()) {
        // The size is in bytes, so a character outside ASCII is refused too.
        if (sign.size() != 1) entry.Fail("a sign is one character");
        if (legend.contains(sign[0]) || sign[0] == kGroundSign || sign[0] == kEmptySign ||
            sign[0] == kStartSign)
            entry.Fail("'" + sign + "' is a fixed sign");
        const auto name = entry["kind"].As<std::string>();
        const Kind* kind = FindKind(name);
        if (!kind) entry.Fail("unknown kind \"" + name + "\"");
        // This is a pattern for every cell with the sign; ReadWave fills in the cell and the line.
        legend[sign[0]] = {.kind = kind, .fields = entry, .points = CountPoints(entry)};
    }
    return legend;
}

TerrainGrid MakeGrid(const Signs& signs) {
    const bool open = signs.rows[0].find_first_not_of(kGroundSign) != std::string::npos;
    // An open grid of 12 rows becomes 16 high; one of 10 would be 14 and is raised to 15. A closed
    // top row gets no headroom.
    TerrainGrid grid(signs.Width(), std::max(kLeastHeight, signs.Height() + (open ? kHeadroom : 0)));
    for (int x = 0; x < grid.Width(); ++x) {
        for (int y = 0; y < grid.Height(); ++y) {
            // Ground in the top row goes on upward.
            const char sign = signs.At({x, std::min(y, signs.Height() - 1)});
            if (sign == kGroundSign) {
                grid.Set(x, y, TerrainGrid::Cell::Ground);
            } else if (sign != kEmptySign && y < signs.Height()) {
                // Things and the start mark their own cell only. In the added rows the top row's
                // sign is seen again, and the height check keeps it from being marked there.
                grid.Set(x, y, TerrainGrid::Cell::Occupied);
            }
        }
    }
    return grid;
}

/// `widthBefore` is that of the level's earlier waves.
WaveFile ReadWave(const DataNode& node, int widthBefore) {
    node.AllowOnly({"mode", "shadow", "countDown", "grid", "legend"});
    const Signs signs(node["grid"]);
    // Both size limits come before MakeGrid, which visits every cell.
    if (widthBefore + signs.Width() > kMostWidth)
        node["grid"].Fail(fmt::format("a level is at most {} cells wide, with all its waves", kMostWidth));
    if (signs.Height() > kMostHeight)
        node["grid"].Fail(fmt::format("a grid is at most {} rows high", kMostHeight));
    WaveFile wave{
        .shadow = node.Get("shadow", false), .countDown = node.Get("countDown", 0), .grid = MakeGrid(signs)};
    if (node.Has("mode")) wave.mode = ReadEnum<GameController::Mode>(node["mode"], kModes);
    if (wave.countDown < 0 || wave.countDown > kLongestCountDown)
        node["countDown"].Fail("the timer runs from 0 to 999 seconds");

    const std::map<char, Thing> legend = ReadLegend(node);
    std::optional<Cell> start;
    // Column by column and from the bottom up: `WaveFile::At` searches by halves and relies on
    // this order.
    for (Cell cell; cell.x < signs.Width(); ++cell.x) {
        for (cell.y = 0; cell.y < signs.Height(); ++cell.y) {
            const char sign = signs.At(cell);
            if (sign == kGroundSign || sign == kEmptySign) continue;
            if (sign == kStartSign) {
                // Stores this start and yields the one before, so a value here means a second S.
                if (std::exchange(start, cell))
                    throw InputError(node.File(), signs.LineOf(cell), "this wave has a second S");
            } else if (const auto entry = legend.find(sign); entry != legend.end() && entry->second.kind) {
                const Thing& entered = entry->second;
                wave.things.push_back(
                    {entered.kind, cell, signs.LineOf(cell), entered.fields, entered.points});
            } else {
                throw InputError(node.File(), signs.LineOf(cell), fmt::format("unknown sign '{}'", sign));
            }
        }
    }
    if (!start) node.Fail("this wave has no S");
    // Runs after the loop because things with footing count as ground. An S at y = 5 over ground
    // at y = 2 has 2 free cells below it and starts at y = 3.
    const auto drop = wave.Clearance(*start, {0, -1}, kGroundReach);
    if (!drop) throw InputError(node.File(), signs.LineOf(*start), "there is no ground under S");
    wave.start = {start->x, start->y - *drop};
    if (signs.Width() < kLeastWidth) node["grid"].Fail("a wave is at least 20 cells wide, to fill the view");
    return wave;
}

}  // namespace

const Thing* WaveFile::At(Cell cell) const {
    const auto place = [](const Thing& thing) { return std::pair(thing.cell.x, thing.cell.y); };
    // Finds the first thing not before the cell, which may belong to a later one; hence the
    // comparison below. The pointer holds until `things` changes.
    const auto found = std::ranges::lower_bound(things, std::pair(cell.x, cell.y), {}, place);
    return found != things.end() && found->cell == cell ? &*found : nullptr;
}

std::optional<int> WaveFile::Clearance(Cell cell, Cell step, int reach) const {
    // The starting cell itself is not tested. With a reach of 10, ground 10 cells away gives 9,
    // and ground 11 away gives nothing, as does leaving the grid.
    for (int free = 0; free < reach; ++free) {
        cell = {cell.x + step.x, cell.y + step.y};
        if (cell.x < 0 || cell.y < 0 || cell.x >= grid.Width() || cell.y >= grid.Height()) break;
        const Thing* thing = At(cell);
        if (grid.Solid(cell.x, cell.y) || (thing && thing->kind->footing)) return free;
    }
    return {};
}

LevelFile LevelFile::Load(const std::filesystem::path& file) {
    const DataNode root = DataNode::Load(file);
    root.AllowOnly({"wave"});
    LevelFile level{file};
    int width = 0, cells = 0, things = 0, points = 0;
    for (const DataNode& node : root["wave"].Items()) {
        const WaveFile& wave = level.waves.emplace_back(ReadWave(node, width));
        width += wave.grid.Width();
        // Headroom counts as well. Checking after each wave keeps the sum small enough for an int.
        cells += wave.grid.Width() * wave.grid.Height();
        if (cells > kMostCells)
            node["grid"].Fail(fmt::format("a level holds at most {} cells, with all its waves", kMostCells));
        things += int(wave.things.size());
        if (things > kMostThings)
            node["grid"].Fail(fmt::format("a level holds at most {} things", kMostThings));
        // Points count once for each placed thing, not for each legend entry: 20 points on a sign
        // used 30 times make 600, which is over the limit.
        for (const Thing& thing : wave.things) points += thing.points;
        if (points > kMostPointsInLevel) {
            node["grid"].Fail(
                fmt::format("the lists of a level hold at most {} points together", kMostPointsInLevel));
        }
        const bool alone =
            wave.mode == GameController::Mode::ENDLESS || wave.mode == GameController::Mode::BOSS;
        if (alone && root["wave"].Items().size() > 1)
            node.Fail("an endless or boss wave must be its level's only one");
    }
    if (level.waves.empty()) root["wave"].Fail("a level has at least one wave");
    return level;
}

// The tutorial has a folder of its own, whatever the theme. Numbers are padded to two digits, so
// level 3 is `03.toml`.
std::filesystem::path LevelFile::PathOf(LevelId level) {
    return Assets::Folder() / "levels" / (level.tutorial ? "tutorial" : NameOf(level.theme)) /
           fmt::format("{:02}.toml", level.number);
}
