#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "routes/Route.h"

namespace {

/// The names of the campaign's levels that have a file.
std::vector<std::string> Levels() {
    std::vector<std::string> names;
    for (const TestLevel& level : CampaignLevels()) {
        if (exists(Assets::Folder() / fmt::format("levels/{}/{:02}.toml", level.theme, level.number)))
            names.push_back(NameOf(level));
    }
    return names;
}

class Route : public testing::TestWithParam<std::string> {};

TEST_P(Route, WinsWithEveryStarAndNoLifeLost) {
    const TestLevel level = ParseLevel(GetParam());
    EXPECT_EQ(ReplayRoute(level, RouteFile(level)).fault, "")
        << "build/findroute " << GetParam() << " renews it";
}

INSTANTIATE_TEST_SUITE_P(Campaign, Route, testing::ValuesIn(Levels()), [](const auto& level) {
    std::string name = level.param;
    std::erase(name, ':');
    return name;
});

}  // namespace
