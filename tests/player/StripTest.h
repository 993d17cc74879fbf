// A fixture that plays a few rows of things over a long, flat floor.
#pragma once

#include "support/LevelTest.h"

class StripTest : public LevelTest {
protected:
    static constexpr float kFloor = 3;
    static constexpr size_t kLength = 80;

    /// The text of a wave: the rows, top first, filled out to the floor's length.
    static std::string Strip(const std::vector<std::string>& rows, std::string_view legend = {}) {
        std::string grid = "\n";
        for (const std::string& row : rows) grid += fmt::format("{:.<{}}\n", row, kLength);
        for (int i = 0; i < int(kFloor); ++i) grid += std::string(kLength, '#') + '\n';
        return Wave(grid, legend);
    }

    /// Drops the hero into the kill zone, and waits for his respawn.
    void Die() {
        Hero().SetPosition({Hero().Position().x, -3});
        ASSERT_TRUE(StepUntil([] { return Hero().dead; }));
        ASSERT_TRUE(StepUntil([] { return !Hero().dead; }));
    }
};
