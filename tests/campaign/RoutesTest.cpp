/*
 * Replays the stored route of each campaign level as a test case of its own, and on failure prints
 * the command that renews that route.
 */
#include <gmock/gmock.h>

#include "routes/Route.h"

namespace {

std::vector<std::string> Levels() {
    std::vector<std::string> names;
    std::ranges::transform(CampaignLevels(), back_inserter(names),
                           [](const TestLevel& level) { return NameOf(level); });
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
    // GoogleTest allows only letters, digits and underscores here, so forest:10 becomes forest10.
    std::erase(name, ':');
    return name;
});

}  // namespace
