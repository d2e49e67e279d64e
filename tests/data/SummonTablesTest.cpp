// Summon products, grade odds and their lookups, and how a draw reads them at the running sums.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "TableRowsSupport.h"
#include "data/DbSummonNumberProbability.h"
#include "data/DbSummonProbabilities.h"
#include "data/DbSummonProduct.h"
#include "data/WeightedPick.h"

namespace {

using namespace Data;
using DataTest::ErrorOf;
using DataTest::LoadRows;

// The product is keyed by the enum value itself, which stands for both the kind of summon and its
// number within the kind.
DbSummonProduct Product(SummonFullType key, int counts, int cost) {
    DbSummonProduct row;
    row.Id = key;
    row.Counts = counts;
    row.Cost = cost;
    return row;
}

template <class Odds>
Odds Row(int level, std::vector<int> chances) {
    // The chances run from Normal to Mythic, the same order in which GetPr counts its index. The
    // list must hold seven entries, since it is indexed without a check.
    Odds row;
    row.Id = level;
    row.Normal = chances[0];
    row.Magic = chances[1];
    row.Rare = chances[2];
    row.Unique = chances[3];
    row.Heroic = chances[4];
    row.Legendary = chances[5];
    row.Mythic = chances[6];
    return row;
}

TEST(SummonProducts, AreFoundByKindAndNumber) {
    DataTest::AssetFolder assets;
    LoadRows(assets,
             std::vector{Product(SummonFullType::WeaponSummon1, 1, 50), Product(SummonFullType::SkillSummon3, 10, 500),
                         Product(SummonFullType::NecklaceSummon4, 35, 30)});
    // The number counts from 0 while the enum names count from 1, so Skill with number 2 is
    // SkillSummon3.
    EXPECT_EQ(DbSummonProduct::Get(SummonType::Skill, 2)->Id, SummonFullType::SkillSummon3);
    EXPECT_EQ(DbSummonProduct::Get(SummonType::Necklace, 3)->Id, SummonFullType::NecklaceSummon4);
    EXPECT_EQ(DbSummonProduct::Get(SummonType::Weapon, 0)->Id, SummonFullType::WeaponSummon1);
    // A known kind without a row gives null, so callers have to test the result. A kind outside
    // the enum is an error instead.
    EXPECT_EQ(DbSummonProduct::Get(SummonType::Relic, 0), nullptr);
    EXPECT_EQ(ErrorOf([] { DbSummonProduct::Get(static_cast<SummonType>(9), 0); }), "summon 9 is not defined");
    const DbSummonProduct& product = *DbSummonProduct::Get(SummonFullType::SkillSummon3);
    // The flag chooses between the two prices of a product: false gives its Counts and true gives
    // its Cost.
    EXPECT_EQ(product.GetNeed(false), 10);
    EXPECT_EQ(product.GetNeed(true), 500);
    // Both extremes are taken over the whole table: the largest of 1, 10 and 35 and the smallest
    // of 50, 500 and 30.
    EXPECT_EQ(DbSummonProduct::GetMaxCount(), 35);
    EXPECT_EQ(DbSummonProduct::GetMinCost(), 30);
}

TEST(SummonProducts, AnEmptyTableHasNoCountAndNoPrice) {
    DataTest::AssetFolder assets;
    LoadRows(assets, std::vector<DbSummonProduct>{});
    EXPECT_EQ(DbSummonProduct::GetMaxCount(), 0);
    // With no row to lower it, the least cost stays at the largest 32-bit value, so an empty table
    // never looks like a free summon.
    EXPECT_EQ(DbSummonProduct::GetMinCost(), std::numeric_limits<std::int32_t>::max());
}

TEST(SummonOdds, LookupsByIndexGradeAndFullGrade) {
    DataTest::AssetFolder assets;
    // The chances are parts of a million and add up to exactly that. All seven differ, so two
    // swapped columns cannot go unnoticed.
    const std::vector<int> chances = {400000, 300000, 200000, 60000, 30000, 9000, 1000};
    LoadRows(assets, std::vector{Row<DbSummonGradeProbability>(1, chances)});
    LoadRows(assets, std::vector{Row<DbSummonSkillProbability>(1, chances)});
    LoadRows(assets, std::vector{Row<DbSummonNecklaceProbability>(1, chances)});
    // The three tables are read through their common interface, so one loop checks the index
    // lookup for all of them.
    const std::vector<const IDbSummonProbability*> tables = {
        DbSummonGradeProbability::Get(1), DbSummonSkillProbability::Get(1), DbSummonNecklaceProbability::Get(1)};
    for (const IDbSummonProbability* table : tables) {
        for (int idx = 0; idx < 7; ++idx) {
            EXPECT_EQ(table->GetPr(idx), chances[idx]);
        }
        // An index outside 0 to 6 has no chance and gives 0, on either side, rather than an error.
        EXPECT_EQ(table->GetPr(7), 0);
        EXPECT_EQ(table->GetPr(-1), 0);
    }
    const DbSummonGradeProbability& grade = *DbSummonGradeProbability::Get(1);
    EXPECT_EQ(grade.GetPr(FullGradeType::Normal1), 400000);
    EXPECT_EQ(grade.GetPr(FullGradeType::Rare1), 200000);
    EXPECT_EQ(grade.GetPr(FullGradeType::Mythic1), 1000);
    EXPECT_EQ(grade.GetPr(FullGradeType::Normal2), 0);  // only a grade's first step carries its chance
    EXPECT_EQ(grade.GetPr(FullGradeType::Mythic5), 0);
    EXPECT_EQ(DbSummonSkillProbability::Get(1)->GetPr(GradeType::Heroic), 30000);
    // The value 7 is one past Mythic, and the grade lookup answers 0 for it just as the index
    // lookup does.
    EXPECT_EQ(DbSummonNecklaceProbability::Get(1)->GetPr(static_cast<GradeType>(7)), 0);
}

// The grade whose running sum first exceeds the draw, as the summon rules walk the odds.
std::optional<std::size_t> GradeOf(const DbSummonGradeProbability& odds, int drawn) {
    // The order of this list fixes the meaning of the result: the returned position is the grade,
    // with 0 for Normal and 6 for Mythic.
    const std::vector<FullGradeType> firsts = {
        FullGradeType::Normal1, FullGradeType::Magic1,     FullGradeType::Rare1,  FullGradeType::Unique1,
        FullGradeType::Heroic1, FullGradeType::Legendary1, FullGradeType::Mythic1};
    return PickByRunningSum(firsts, drawn, [&](FullGradeType first) { return odds.GetPr(first); });
}

TEST(SummonOdds, ADrawEqualToARunningSumGoesToTheNextGrade) {
    DataTest::AssetFolder assets;
    LoadRows(assets, std::vector{Row<DbSummonGradeProbability>(1, {600000, 400000, 0, 0, 0, 0, 0}),
                                 Row<DbSummonGradeProbability>(2, {500000, 300000, 100000, 60000, 30000, 9000, 1000})});
    // 599999 is the last draw below the first sum of 600000, so 600000 itself already belongs to
    // the second grade. The zero chances after it never widen a sum and can never be drawn.
    const std::vector<std::pair<int, std::size_t>> twoGrades = {{0, 0}, {599999, 0}, {600000, 1}, {999999, 1}};
    for (const auto& [drawn, grade] : twoGrades) {
        EXPECT_EQ(GradeOf(*DbSummonGradeProbability::Get(1), drawn), grade) << drawn;
    }
    // The running sums are 500000, 800000, 900000, 960000, 990000, 999000 and 1000000. Each pair
    // of cases sits on either side of one sum, so an off-by-one in the comparison fails here.
    const std::vector<std::pair<int, std::size_t>> allGrades = {
        {499999, 0}, {500000, 1}, {799999, 1}, {800000, 2}, {899999, 2}, {900000, 3}, {959999, 3},
        {960000, 4}, {989999, 4}, {990000, 5}, {998999, 5}, {999000, 6}, {999999, 6}};
    for (const auto& [drawn, grade] : allGrades) {
        EXPECT_EQ(GradeOf(*DbSummonGradeProbability::Get(2), drawn), grade) << drawn;
    }
    // The last sum is 1000000 and has to exceed the draw, so a draw of exactly that finds no
    // grade. Valid draws therefore run from 0 to 999999.
    EXPECT_EQ(GradeOf(*DbSummonGradeProbability::Get(2), 1000000), std::nullopt);  // past the million
}

TEST(SummonOdds, StepsWithinAGradeAreWalkedTheSameWay) {
    DataTest::AssetFolder assets;
    DbSummonNumberProbability rare;
    rare.Id = GradeType::Rare;
    // The running sums are 450000, 700000, 860000, 960000 and 1000000. A draw of 700000 equals the
    // second sum and so falls to step 3, the one used at the end to build the full grade: 2 * 5 +
    // 3 - 1 = 12.
    rare.Probability = {450000, 250000, 160000, 100000, 40000};
    LoadRows(assets, std::vector{rare});
    const auto step = [](int drawn) {
        const auto& list = DbSummonNumberProbability::Get(GradeType::Rare)->Probability;
        // The pick is a position from 0, and steps count from 1. Taking the value throws if no sum
        // exceeds the draw, which would fail the test instead of inventing a step.
        return PickByRunningSum(list, drawn, [](int chance) { return chance; }).value() + 1;
    };
    EXPECT_EQ(step(449999), 1u);
    EXPECT_EQ(step(450000), 2u);
    EXPECT_EQ(step(859999), 3u);
    EXPECT_EQ(step(860000), 4u);
    EXPECT_EQ(step(960000), 5u);
    // Rare with step 3 is Rare3, full grade 12.
    EXPECT_EQ(static_cast<int>(GradeType::Rare) * 5 + static_cast<int>(step(700000)) - 1,
              static_cast<int>(FullGradeType::Rare3));
}

}  // namespace
