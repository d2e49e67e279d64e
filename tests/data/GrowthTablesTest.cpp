// Necklace, relic and wisdom tables: their lookups and the wisdom grade draw at its running sums.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableRowsSupport.h"
#include "data/DbNecklace.h"
#include "data/DbNecklaceAwakening.h"
#include "data/DbNecklaceAwakeningMaterial.h"
#include "data/DbRelicGrowthProbability.h"
#include "data/DbRelicLevel.h"
#include "data/DbWisdomSummonProbability.h"

namespace {

using namespace Data;
using DataTest::ErrorOf;
using DataTest::LoadRows;

// Fills the weights by position from Heroic5 up to Mythic5. A shorter list leaves the remaining
// fields at their defaults; a list may hold at most eleven weights, because the loop runs to its
// size.
DbWisdomSummonProbability Odds(std::vector<int> weights) {
    DbWisdomSummonProbability row;
    row.Id = 1;
    // The order of these pointers decides which grade a weight belongs to, so it must stay in step
    // with the order GetPr and GetGrade use.
    int* fields[] = {&row.Heroic5, &row.Legendary1, &row.Legendary2, &row.Legendary3, &row.Legendary4, &row.Legendary5,
                     &row.Mythic1, &row.Mythic2,    &row.Mythic3,    &row.Mythic4,    &row.Mythic5};
    for (std::size_t i = 0; i < weights.size(); ++i) *fields[i] = weights[i];
    return row;
}

struct WisdomDraw {
    int choose;
    FullGradeType grade;
};

// A grade wins when the choice is at most the running sum, unlike the ability grades, where an
// equal draw moves on. With two weights of 500,000, a choice of 500,000 is still Heroic5 and
// 500,001 is the first Legendary1.
TEST(WisdomGrades, AChoiceStaysAtTheGradeWhoseRunningSumReachesIt) {
    const DbWisdomSummonProbability odds = Odds({500'000, 500'000});
    for (const WisdomDraw& c : {WisdomDraw{0, FullGradeType::Heroic5}, WisdomDraw{499'999, FullGradeType::Heroic5},
                                WisdomDraw{500'000, FullGradeType::Heroic5}, WisdomDraw{500'001, FullGradeType::Legendary1},
                                WisdomDraw{999'999, FullGradeType::Legendary1}}) {
        EXPECT_EQ(odds.GetGrade(c.choose), c.grade) << c.choose;
    }
}

// Zero is at most a running sum of zero, so the first grade takes it even with no weight. A choice
// of 1 passes ten empty grades and stops at Mythic5.
TEST(WisdomGrades, NoChoiceIsHeroic5EvenWithoutWeight) {
    EXPECT_EQ(Odds({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1'000'000}).GetGrade(0), FullGradeType::Heroic5);
    EXPECT_EQ(Odds({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1'000'000}).GetGrade(1), FullGradeType::Mythic5);
}

// The weights add up to 100, so 101 is never reached and the search fails with the draw in its
// message.
TEST(WisdomGrades, AChoiceBeyondTheTotalFailsPastMythic5) {
    EXPECT_NE(ErrorOf([] { Odds({100}).GetGrade(101); }).find("below the draw 101"), std::string::npos);
}

// Positions run from 0 to 10. Those outside give 0 instead of an error, unlike the relic and
// necklace getters.
TEST(WisdomGrades, WeightsAreReadByPosition) {
    const DbWisdomSummonProbability odds = Odds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(odds.GetPr(0), 1);
    EXPECT_EQ(odds.GetPr(5), 6);
    EXPECT_EQ(odds.GetPr(10), 11);
    EXPECT_EQ(odds.GetPr(11), 0);
    EXPECT_EQ(odds.GetPr(-1), 0);
}

// Levels count from 1: GetStat(3) reads the third element. Level 4 of three and level 0 both fail
// rather than being clamped.
TEST(RelicTables, ReadTheRelicAtIdMinusOne) {
    DataTest::AssetFolder assets;
    DbRelicLevel level;
    level.Id = 3;
    level.Stat = {15, 25, 35};
    LoadRows(assets, std::vector{level});
    DbRelicGrowthProbability chance;
    chance.Id = 4;
    chance.Probability = {900, 800};
    LoadRows(assets, std::vector{chance});
    EXPECT_EQ(DbRelicLevel::Get(3)->GetStat(1), 15);
    EXPECT_EQ(DbRelicLevel::Get(3)->GetStat(3), 35);
    EXPECT_EQ(DbRelicGrowthProbability::Get(4)->GetPr(2), 800);
    EXPECT_NE(ErrorOf([] { DbRelicLevel::Get(3)->GetStat(4); }), "");
    EXPECT_NE(ErrorOf([] { DbRelicGrowthProbability::Get(4)->GetPr(0); }), "");
}

// The two tables count differently. Awakening getters take a zero-based index, so 1 reads the
// second element; material getters count from 1, so GetStone(1) is the first and GetStone(0)
// fails.
TEST(NecklaceTables, ReadAwakeningsByCountAndMaterialsFromOne) {
    DataTest::AssetFolder assets;
    DbNecklaceAwakening awakening;
    awakening.Id = 6;
    awakening.Levels = {10, 20};
    awakening.Options = {StatType::None, StatType::NecklaceHpBonus};
    awakening.Stats = {0, 40};
    LoadRows(assets, std::vector{awakening});
    DbNecklaceAwakeningMaterial material;
    material.Id = GradeType::Magic;
    material.Counts = {2, 3};
    material.Stones = {100, 200};
    LoadRows(assets, std::vector{material});
    const DbNecklaceAwakening& row = *DbNecklaceAwakening::Get(6);
    EXPECT_EQ(row.GetLevel(1), 20);
    EXPECT_EQ(row.GetOption(1), StatType::NecklaceHpBonus);
    EXPECT_EQ(row.GetStat(1), 40);
    const DbNecklaceAwakeningMaterial& cost = *DbNecklaceAwakeningMaterial::Get(GradeType::Magic);
    EXPECT_EQ(cost.GetStone(1), 100);
    EXPECT_EQ(cost.GetEquipment(2), 3);
    EXPECT_NE(ErrorOf([&] { cost.GetStone(0); }), "");
}

// PrevId and NextId are set to -1, which is no row's id here, so the rows are not linked.
DbNecklace Necklace(int id, GradeType grade) {
    DbNecklace row;
    row.Id = id;
    row.Grade = grade;
    row.PrevId = -1;
    row.NextId = -1;
    return row;
}

// The groups keep the order of the rows, not of the ids: 6 stands before 2.
TEST(NecklaceTables, GroupNecklacesByGradeInTableOrder) {
    DataTest::AssetFolder assets;
    LoadRows(assets, std::vector{Necklace(6, GradeType::Magic), Necklace(1, GradeType::Normal), Necklace(2, GradeType::Magic)});
    // A fatal check, since the lines below index both elements.
    ASSERT_EQ(DbNecklace::GradeToNecklaces[GradeType::Magic].size(), 2u);
    EXPECT_EQ(DbNecklace::GradeToNecklaces[GradeType::Magic][0]->Id, 6);
    EXPECT_EQ(DbNecklace::GradeToNecklaces[GradeType::Magic][1]->Id, 2);
}

}  // namespace
