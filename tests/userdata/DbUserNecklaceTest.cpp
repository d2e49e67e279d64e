// Necklaces: the grow, awaken and merge cycle, its own stones, and the first copy.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EquipmentTestSupport.h"
#include "data/DbNecklace.h"
#include "data/DbNecklaceAwakening.h"
#include "data/DbNecklaceAwakeningMaterial.h"
#include "data/DbNecklaceGrowthMaterial.h"
#include "userdata/DbUserNecklace.h"

namespace {

using namespace Data;
using DataTest::LoadRows;
using EquipmentTest::HookRecorder;

// A prev or next of -1 marks an end of the chain, which here runs 1, 2, 6, 11.
DbNecklace Necklace(std::int32_t id, GradeType grade, std::int32_t prev, std::int32_t next) {
    DbNecklace row;
    row.Id = id;
    row.Grade = grade;
    row.EquipStat = StatType::CriticalAttackBonus;
    row.PrevId = prev;
    row.NextId = next;
    return row;
}

// Necklaces 1 and 6 are Normal, 11 Mythic; 2 has no necklace five above it. All share one
// awakening ladder whose caps rise by 5 from 5, and the Normal and Mythic costs below.
class DbUserNecklaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadRows(folder_, std::vector{Necklace(1, GradeType::Normal, -1, 2), Necklace(2, GradeType::Normal, 1, 6),
                                      Necklace(6, GradeType::Normal, 2, 11), Necklace(11, GradeType::Mythic, 6, -1)});
        std::vector<DbNecklaceAwakening> ladders;
        for (std::int32_t id : {1, 2, 6, 11}) {
            DbNecklaceAwakening row;
            row.Id = id;
            // Indexed by awakening: growth is capped at 5 with awakening 0 and at 40 with
            // awakening 7.
            row.Levels = {5, 10, 15, 20, 25, 30, 35, 40};
            // Options and Stats are read as pairs at the same index, the awakening that grants
            // them. Awakening 0 grants nothing, hence None and 0.
            row.Options = {StatType::None,
                           StatType::NecklaceAttackBonus,
                           StatType::NecklaceHpBonus,
                           StatType::NecklaceAttackBonus,
                           StatType::BossAttackBonus,
                           StatType::NecklaceHpBonus,
                           StatType::NecklaceAttackBonus,
                           StatType::FinalHpBonus};
            row.Stats = {0, 10, 20, 30, 40, 50, 60, 70};
            ladders.push_back(row);
        }
        LoadRows(folder_, ladders);
        std::vector<DbNecklaceGrowthMaterial> growth;
        std::vector<DbNecklaceAwakeningMaterial> awakening;
        for (GradeType grade : {GradeType::Normal, GradeType::Mythic}) {
            DbNecklaceGrowthMaterial cost;
            cost.Id = grade;
            // Copies for one growth step, indexed by awakening.
            cost.Counts = {5, 2, 2, 3, 3, 4, 4, 6};
            cost.MergeCount = 4;
            growth.push_back(cost);
            DbNecklaceAwakeningMaterial material;
            material.Id = grade;
            // Indexed by the awakening being left, so there is one entry fewer than there are
            // caps: awakening 7 is the last and has no price.
            material.Counts = {2, 3, 4, 5, 6, 7, 8};
            material.Stones = {10, 20, 30, 40, 50, 60, 70};
            awakening.push_back(material);
        }
        LoadRows(folder_, growth);
        LoadRows(folder_, awakening);
        // MergeIt hands over the new necklaces through this hook. Adding them to Count lets a test
        // read the result of a merge from the row five ids up.
        hooks_.addNecklace = [](std::int32_t id, std::int32_t count) {
            DbUserNecklace& row = *DbUserNecklace::Get(id);
            row.Count.SetValue(row.Count.Value() + count);
        };
    }

    // Each entry is id, count, awakening, growth. Necklaces left out still get a row, so a test
    // may read the target of a merge without listing it.
    static void Load(const std::vector<std::array<std::int32_t, 4>>& saved) {
        EquipmentTest::LoadOwned<DbUserNecklace>(saved);
    }

    static DbUserNecklace& Row(std::int32_t id) { return *DbUserNecklace::Get(id); }

    DataTest::AssetFolder folder_;
    HookRecorder hooks_;
};

TEST_F(DbUserNecklaceTest, NextStepFollowsTheCapOfTheAwakening) {
    struct Case {
        std::int32_t awakening, growth, next;
    };
    // Awakening 2 has cap 15, so growth 14 still grows and 15 must awaken. At awakening 7 no
    // further awakening exists, so reaching cap 40 leads to merging.
    for (const Case& test : std::vector<Case>{{0, 1, DbUserNecklace::kGrowth},
                                              {2, 14, DbUserNecklace::kGrowth},
                                              {2, 15, DbUserNecklace::kAwakening},
                                              {6, 35, DbUserNecklace::kAwakening},
                                              {7, 39, DbUserNecklace::kGrowth},
                                              {7, 40, DbUserNecklace::kMerge}}) {
        SCOPED_TRACE("awakening " + std::to_string(test.awakening) + ", growth " + std::to_string(test.growth));
        Load({{1, 0, test.awakening, test.growth}});
        EXPECT_EQ(Row(1).GetNextUpgrade(), test.next);
    }
}

TEST_F(DbUserNecklaceTest, GrowthCases) {
    struct Case {
        std::int32_t count, awakening, growth;
        bool toMax, canGrow;
        std::int32_t countAfter, growthAfter;
    };
    // Growth costs 5 copies at awakening 0 (cap 5) and 2 at awakening 1 (cap 10).
    const std::vector<Case> cases = {
        {4, 0, 1, false, false, 4, 1}, {5, 0, 1, false, true, 0, 2}, {23, 0, 3, true, true, 13, 5},
        {12, 0, 1, true, true, 2, 3},  {2, 1, 9, true, true, 0, 10}, {9, 1, 6, true, true, 1, 10},
    };
    // Growing to the maximum stops at the cap or when copies run out, whichever comes first. From
    // growth 3 with 23 copies, two steps cost 10 and reach cap 5, leaving 13. From growth 1 with
    // 12 copies, two steps also cost 10, and the 2 left cannot pay for a third. At awakening 1
    // with 9 copies, growth 6 to 10 costs 8.
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.count) + " copies, awakening " + std::to_string(test.awakening) + ", growth " +
                     std::to_string(test.growth) + (test.toMax ? ", to max" : ""));
        Load({{1, test.count, test.awakening, test.growth}});
        EXPECT_EQ(Row(1).CanGrowth(), test.canGrow);
        if (test.canGrow) Row(1).GrowthIt(test.toMax);
        EXPECT_EQ(Row(1).Count.Value(), test.countAfter);
        EXPECT_EQ(Row(1).Growth.Value(), test.growthAfter);
    }
}

TEST_F(DbUserNecklaceTest, GrowthAppliesTheWornStatThenTheHealthBonus) {
    // Ten copies pay for exactly the two growth steps below.
    Load({{1, 10, 0, 1}});
    Row(1).GrowthIt(false);
    // Take also empties the log, so the next comparison sees only what the second growth did.
    EXPECT_EQ(hooks_.Take(), std::vector<std::string>{"Apply NecklaceHpBonus"});
    // Once the necklace is worn its own stat changes too, and it is applied ahead of the health
    // bonus.
    hooks_.necklacesWorn = {1};
    Row(1).GrowthIt(false);
    EXPECT_EQ(hooks_.Take(), (std::vector<std::string>{"Apply CriticalAttackBonus", "Apply NecklaceHpBonus"}));
}

TEST_F(DbUserNecklaceTest, MergeCases) {
    struct Case {
        std::int32_t id, count;
        bool toMax, canMerge;
        std::int32_t countAfter, nextAfter;
    };
    // Merging takes 4 copies for one necklace five ids up.
    const std::vector<Case> cases = {
        {1, 3, false, false, 3, 0}, {1, 4, false, true, 0, 1},   {1, 13, false, true, 9, 1},
        {1, 13, true, true, 1, 3},  {6, 100, true, true, 0, 25},
    };
    // 13 copies give one necklace and leave 9 in a single merge, or give three and leave 1 when
    // merging to the maximum. Necklace 6 turns 100 copies into 25 of necklace 11. The rows start
    // at awakening 7 and growth 40, where the cycle has reached merging.
    for (const Case& test : cases) {
        SCOPED_TRACE("necklace " + std::to_string(test.id) + ", " + std::to_string(test.count) + " copies" +
                     (test.toMax ? ", to max" : ""));
        Load({{test.id, test.count, 7, 40}});
        EXPECT_EQ(Row(test.id).CanMerge(), test.canMerge);
        if (test.canMerge) Row(test.id).MergeIt(test.toMax);
        EXPECT_EQ(Row(test.id).Count.Value(), test.countAfter);
        EXPECT_EQ(Row(test.id + DbUserNecklace::kNextGradeStep).Count.Value(), test.nextAfter);
    }
}

TEST_F(DbUserNecklaceTest, WithoutANecklaceFiveAboveTheMergeKeepsTheCopies) {
    // The target is id + 5 and not NextId: necklace 2 has 6 as its next, but there is no necklace
    // 7. MergeIt must then keep the copies even when called without asking CanMerge.
    Load({{2, 13, 7, 40}});
    EXPECT_FALSE(Row(2).CanMerge());
    Row(2).MergeIt(true);
    Row(2).MergeIt(false);
    Row(2).UpgradeIt();
    EXPECT_EQ(Row(2).Count.Value(), 13);
    // UpgradeIt refreshes the red dots even when the step itself did nothing.
    EXPECT_EQ(hooks_.Take(), std::vector<std::string>{"CheckNecklaceUpgrade"});
}

TEST_F(DbUserNecklaceTest, TheMythicEndOfTheCycleNeverMerges) {
    Load({{11, 1000, 7, 40}});
    // kMerge only says that growth and awakening are finished, so a caller still has to ask
    // CanMerge before offering it.
    EXPECT_EQ(Row(11).GetNextUpgrade(), DbUserNecklace::kMerge);
    EXPECT_FALSE(Row(11).CanMerge());
    EXPECT_FALSE(Row(11).CanUpgrade());
    EXPECT_FALSE(Row(11).CanGrowthOrMerge());
}

TEST_F(DbUserNecklaceTest, AwakeningNeedsCopiesAndHeldStones) {
    struct Case {
        std::int32_t count, stones;
        bool canAwaken;
    };
    // Awakening 3 takes 5 copies and 40 stones.
    for (const Case& test : std::vector<Case>{{5, 40, true}, {5, 39, false}, {4, 1000, false}, {100, 41, true}}) {
        SCOPED_TRACE(std::to_string(test.count) + " copies, " + std::to_string(test.stones) + " stones");
        // Growth 20 is the cap of awakening 3, so awakening is the only step open and
        // CanGrowthOrMerge stays false however many copies there are.
        Load({{1, test.count, 3, 20}});
        hooks_.stones = test.stones;
        EXPECT_EQ(Row(1).CanAwakening(), test.canAwaken);
        EXPECT_EQ(Row(1).CanUpgrade(), test.canAwaken);
        EXPECT_FALSE(Row(1).CanGrowthOrMerge());
    }
    // With copies and stones to spare, three states still refuse: the last awakening, growth one
    // short of cap 20, and growth 0, which is below the first cap of 5.
    Load({{1, 100, 7, 40}});
    hooks_.stones = 1000;
    EXPECT_FALSE(Row(1).CanAwakening());
    Load({{1, 100, 3, 19}});
    EXPECT_FALSE(Row(1).CanAwakening());
    Load({{1, 100, 0, 0}});
    EXPECT_FALSE(Row(1).CanAwakening());
}

TEST_F(DbUserNecklaceTest, AwakeningPaysItsOwnStones) {
    Load({{1, 9, 3, 20}});
    // One stone short: the payment is tried and fails, and the copies are still there afterwards.
    // Taking copies before the stones are paid would lose them here.
    hooks_.stones = 39;
    Row(1).AwakeningIt();
    EXPECT_EQ(Row(1).Awakening.Value(), 3);
    EXPECT_EQ(Row(1).Count.Value(), 9);
    EXPECT_EQ(hooks_.Take(), std::vector<std::string>{"TryUse AwakeningStone 40"});

    // 45 stones less 40 leave 5, and 9 copies less 5 leave 4. The stat applied belongs to the
    // awakening just reached, index 4 of the ladder.
    hooks_.stones = 45;
    Row(1).AwakeningIt();
    EXPECT_EQ(Row(1).Awakening.Value(), 4);
    EXPECT_EQ(Row(1).Count.Value(), 4);
    EXPECT_EQ(hooks_.stones, 5);
    EXPECT_EQ(hooks_.Take(), (std::vector<std::string>{"TryUse AwakeningStone 40", "Apply BossAttackBonus"}));
}

TEST_F(DbUserNecklaceTest, UpgradeTakesTheNextStepThenRefreshesTheRedDots) {
    // The growth step costs 5 of the 20 copies and reaches cap 5, so the same call made again
    // awakens instead, for 2 copies and 10 stones.
    Load({{1, 20, 0, 4}, {6, 0, 0, 1}});
    hooks_.stones = 10;
    Row(1).UpgradeIt();
    EXPECT_EQ(Row(1).Growth.Value(), 5);
    EXPECT_EQ(hooks_.Take(), (std::vector<std::string>{"Apply NecklaceHpBonus", "CheckNecklaceUpgrade"}));
    Row(1).UpgradeIt();
    EXPECT_EQ(Row(1).Awakening.Value(), 1);
    EXPECT_EQ(hooks_.Take(), (std::vector<std::string>{"TryUse AwakeningStone 10", "Apply NecklaceAttackBonus",
                                                       "CheckNecklaceUpgrade"}));
    Load({{1, 20, 7, 40}, {6, 0, 0, 1}});
    Row(1).UpgradeIt();
    // UpgradeIt merges once, although 20 copies would pay for five merges.
    EXPECT_EQ(Row(6).Count.Value(), 1);
    EXPECT_EQ(hooks_.Take(), (std::vector<std::string>{"AddNecklace 6 1", "CheckNecklaceUpgrade"}));
}

TEST_F(DbUserNecklaceTest, AwakeningStatsSumTheLevelsReachedAndShowTheNextGain) {
    using Stats = DbUserNecklace::AwakeningStats;
    // In each expected pair the first number is the sum reached so far. The second is the total
    // after the next awakening, or 0 if that awakening does not raise the stat.
    struct Case {
        std::int32_t awakening;
        bool addIncreasing;
        Stats expected;
    };
    const std::vector<Case> cases = {
        {0, true, {{StatType::NecklaceAttackBonus, {0, 10}}}},
        {0, false, {}},
        {2, true, {{StatType::NecklaceAttackBonus, {10, 40}}, {StatType::NecklaceHpBonus, {20, 0}}}},
        {3,
         true,
         {{StatType::NecklaceAttackBonus, {40, 0}},
          {StatType::NecklaceHpBonus, {20, 0}},
          {StatType::BossAttackBonus, {0, 40}}}},
        {7,
         true,
         {{StatType::NecklaceAttackBonus, {100, 0}},
          {StatType::NecklaceHpBonus, {70, 0}},
          {StatType::BossAttackBonus, {40, 0}},
          {StatType::FinalHpBonus, {70, 0}}}},
    };
    // At awakening 2 the attack bonus is 10 and the next awakening adds 30, so the pair is 10 and
    // 40, while health has 20 and no gain. At awakening 7 attack sums 10, 30 and 60 to 100, and
    // with no awakening left every second number is 0. Without the next gain, awakening 0 yields
    // an empty result, as its None entry is left out.
    for (const Case& test : cases) {
        SCOPED_TRACE("awakening " + std::to_string(test.awakening));
        Load({{1, 0, test.awakening, 1}});
        EXPECT_EQ(Row(1).GetAwakeningStat(test.addIncreasing), test.expected);
    }
}

TEST_F(DbUserNecklaceTest, FirstCopyGivesGrowthOneWithoutSpendingIt) {
    DbUserNecklace{}.Set(std::nullopt);
    // Writing Count is enough to make the necklace owned: Have and Growth follow from the write,
    // and the copy itself remains.
    Row(6).Count.SetValue(1);
    EXPECT_TRUE(Row(6).Have.Value());
    EXPECT_EQ(Row(6).Growth.Value(), 1);
    EXPECT_EQ(Row(6).Count.Value(), 1);
    EXPECT_EQ(hooks_.Take(), std::vector<std::string>{"Apply NecklaceHpBonus"});
    // Only the first copy has this effect. A second one leaves Growth alone and applies no stat.
    Row(6).Count.SetValue(2);
    EXPECT_EQ(Row(6).Growth.Value(), 1);
    EXPECT_TRUE(hooks_.Take().empty());
}

TEST_F(DbUserNecklaceTest, WalksAlongTheChainAndTheTable) {
    // Only 1 and 11 are held; 2 and 6 have rows but no copy was ever gained.
    Load({{1, 0, 0, 1}, {11, 0, 0, 1}});
    EXPECT_EQ(Row(2).PrevHave(), &Row(1));
    // The walk up from 2 passes over 6, which is not held, and stops at 11. With true it finds
    // nothing, although 11 is still held.
    EXPECT_EQ(Row(2).NextHave(false), &Row(11));
    EXPECT_EQ(Row(2).NextHave(true), nullptr);
    // Saved rows first, then the rest in design order: 1, 11, 2, 6.
    EXPECT_EQ(Row(1).Next(), &Row(11));
    EXPECT_EQ(Row(11).Next(), nullptr);
    EXPECT_EQ(Row(2).Next(), &Row(11));
    EXPECT_EQ(Row(11).Prev(), &Row(1));
    EXPECT_EQ(Row(1).Prev(), nullptr);
}

}  // namespace
