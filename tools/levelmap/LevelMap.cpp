/*
 * Starts the level, switches on the roots of every wave and paints them into one PNG, with a
 * replay's trail on top. LayOut cuts the waves into strips first, since the size of the paper
 * follows from them. Each strip carries its own piece of world and page, and its WorldToPage is
 * what the things, the trail and the rulers share to find their places.
 */
#include "levelmap/LevelMap.h"

#include <fmt/format.h>
#include "draw/Rasteriser.h"
#include "engine/rig/Rig.h"
#include "routes/LevelView.h"
#include "sheet/Paper.h"

namespace {

constexpr float kStripPixels = 1920, kMargin = 36;
constexpr int kRulerStep = 5, kTicksPerDot = 2, kTicksPerLabel = 5 * Time::kTicksPerSecond;
constexpr Color kPage = Color::Hex(0xf4efe4), kSky = Color::Hex(0xa9cbe0), kRule{0, 0, 0, 0.12f};
constexpr Color kTrail = Color::Hex(0xd4149c), kHit = Color::Hex(0xff2000);

struct Strip {
    int wave;
    Rect world, page;

    // World y grows upward and page y downward, so y is flipped and the world's lower left corner
    // lands on the page's. One zoom, taken from the heights, serves both axes, so a strip must
    // have some height.
    Affine WorldToPage() const {
        const float zoom = page.Size().y / world.Size().y;
        return Affine::From(Vec2{page.min.x, page.max.y} - world.min * Vec2{zoom, -zoom}, 0, {zoom, -zoom});
    }
};

std::vector<Strip> LayOut(float zoom) {
    std::vector<Strip> strips;
    // Rounded down to whole ruler steps, so that each strip starts on a ruler line: zoom 24 gives
    // 80 cells, and zoom 30 gives 60 out of 64. With a zoom above 384 this would be 0 and the loop
    // over the strips would not end.
    const float cells = std::floor(kStripPixels / zoom / kRulerStep) * kRulerStep;
    float top = kMargin;
    for (int wave = 0; wave < LevelView::WaveCount(); ++wave) {
        const Rect area = LevelView::Area(wave);
        for (int index = 0; float(index) * cells < area.Size().x; ++index) {
            const float left = area.min.x + float(index) * cells;
            // At 80 cells to the strip, a wave of 200 is cut into 80, 80 and 40.
            const Rect world{{left, area.min.y}, {std::min(left + cells, area.max.x), area.max.y}};
            strips.push_back({wave, world, {{kMargin, top}, Vec2{kMargin, top} + world.Size() * zoom}});
            top = strips.back().page.max.y + kMargin;
        }
    }
    return strips;
}

void DrawRulers(Paper& paper, const Strip& strip) {
    const Affine toPage = strip.WorldToPage();
    const Vec2 first = strip.world.min - LevelView::Area(strip.wave).min, size = strip.world.Size();
    constexpr float kLabelWidth = 120;
    for (int x = 0; float(x) < size.x; x += kRulerStep) {
        const float at = (toPage * (strip.world.min + Vec2{float(x), 0})).x;
        paper.Fill({{at, strip.page.min.y}, {at + 1, strip.page.max.y}}, kRule);
        const std::string wave = x == 0 ? fmt::format(" w{}", strip.wave + 1) : "";
        paper.Label(fmt::format("{:.0f}{}", first.x + float(x), wave),
                    {at, strip.page.min.y - Paper::kLabelHeight}, kLabelWidth);
    }
    for (int y = 0; float(y) < size.y; y += kRulerStep) {
        const float at = (toPage * (strip.world.min + Vec2{0, float(y)})).y;
        // The line grows upward from its place, so that the one at 0 stays inside the strip.
        paper.Fill({{strip.page.min.x, at - 1}, {strip.page.max.x, at}}, kRule);
        paper.Label(std::to_string(y), {Paper::kGap, at - Paper::kLabelHeight}, kMargin);
    }
}

void DrawThings(Paper& paper, const Strip& strip) {
    std::vector<Renderer*> renderers = LevelView::FindAll<Renderer>(strip.wave);
    // Later ones paint over earlier ones; the serial number settles ties between equal orders.
    std::ranges::sort(renderers, {}, [](const Renderer* renderer) {
        return std::pair(renderer->order, renderer->Serial());
    });
    const Affine toPage = strip.WorldToPage();
    for (const Renderer* renderer : renderers) {
        // An enemy that is far from the hero has its rig switched off.
        const bool asleep = renderer->Object().ActiveInHierarchy() && dynamic_cast<const Rig*>(renderer);
        if (renderer->Live() || asleep)
            renderer->Draw({paper.list, toPage * renderer->Object().World(), toPage});
    }
}

void DrawTrail(Paper& paper, const Strip& strip, const Replay& replay) {
    constexpr Vec2 kChest{0, 0.5f}, kDot{4, 4}, kBlot{14, 14};
    for (size_t tick = 0; tick < replay.trail.size(); ++tick) {
        const Replay::Footprint& print = replay.trail[tick];
        if (print.wave != strip.wave) continue;
        // A print is placed on every strip of its wave, and the clip that DrawLevelMap sets cuts
        // it from those it does not lie on.
        const Vec2 at = strip.WorldToPage() * (print.position + kChest);
        if (tick % kTicksPerDot == 0) paper.Fill(Rect::Around(at, kDot), kTrail);
        // The first print has none before it to compare with.
        if (tick > 0 && print.health < replay.trail[tick - 1].health)
            paper.Fill(Rect::Around(at, kBlot), kHit);
        if (tick % kTicksPerLabel == 0)
            paper.Label(fmt::format("{} s", tick / Time::kTicksPerSecond), at - Vec2{0, kMargin},
                        2 * kMargin);
    }
}

}  // namespace

void DrawLevelMap(const TestLevel& level, const Replay& replay, float zoom,
                  const std::filesystem::path& png) {
    Driver driver(OptionsFor(level));
    driver.Step();
    // Things take their skins and places when they start.
    for (int wave = 0; wave < LevelView::WaveCount(); ++wave) {
        for (GameObject* root : LevelView::Roots(wave)) root->SetActive(true);
    }
    // Lets what was just switched on start before it is drawn.
    driver.Step();

    const std::vector<Strip> strips = LayOut(zoom);
    Rect whole;
    for (const Strip& strip : strips) whole = whole.Including(strip.page.max);
    Paper paper(whole.max + Vec2{kMargin, kMargin}, kPage);
    for (const Strip& strip : strips) {
        paper.list.SetClip(strip.page);
        paper.Fill(strip.page, kSky);
        DrawThings(paper, strip);
        DrawTrail(paper, strip, replay);
        // The ruler labels lie in the margins, outside the strip, so the clip has to go first.
        paper.list.SetClip({});
        DrawRulers(paper, strip);
    }
    SavePng(paper.list, png);
}
