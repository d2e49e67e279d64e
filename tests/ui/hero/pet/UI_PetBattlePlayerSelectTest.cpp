#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "data/TableRowsSupport.h"
#include "engine/Random.h"
#include "ui/hero/pet/UI_PetBattlePlayerSelect.h"

namespace {

using DataTest::ScriptedRandom;
using UIs::UI_PetBattlePlayerSelect;

// Each draw takes a position from those left, whose place the last one left takes.
TEST(UI_PetBattlePlayerSelectTest, EachDrawTakesFromThePositionsLeft) {
    ScriptedRandom draws({7, 0, 0, 0});
    EXPECT_EQ(UI_PetBattlePlayerSelect::Draw(8), (std::array<int, 4>{7, 0, 6, 5}));
    EXPECT_EQ(draws.ranges, (std::vector<std::pair<int, int>>{{0, 8}, {0, 7}, {0, 6}, {0, 5}}));
}

// Four different opponents every time, and each of the eight can be drawn.
TEST(UI_PetBattlePlayerSelectTest, FourDifferentOpponentsOfAnyOfTheEight) {
    engine::Random seeded(11);
    engine::Random::SetShared(&seeded);
    std::set<int> seen;
    for (int run = 0; run < 200; ++run) {
        const auto drawn = UI_PetBattlePlayerSelect::Draw(8);
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 4u);
        seen.insert(drawn.begin(), drawn.end());
    }
    engine::Random::SetShared(nullptr);
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
