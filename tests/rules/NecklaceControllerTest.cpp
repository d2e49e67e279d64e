// Necklaces: copies, the summon by the summon level's odds, growth-all with its merges, the
// upgrade flags and the totals of the information popup.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/DbNecklace.h"
#include "data/DbNecklaceAwakening.h"
#include "data/DbNecklaceAwakeningMaterial.h"
#include "data/DbNecklaceEquipStat.h"
#include "data/DbNecklaceGrowthMaterial.h"
#include "data/DbNecklaceOwnStat.h"
#include "data/DbSummonLevel.h"
#include "data/DbSummonProbabilities.h"
#include "data/TableRowsSupport.h"
#include "rules/NecklaceController.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserNecklace.h"
#include "userdata/EquipmentTestSupport.h"
#include "userdata/LiveRow.h"
#include "userdata/UserDataTest.h"

namespace {

using namespace Data;
using Controller::NecklaceController;
using DataTest::LoadRows;
using DataTest::ScriptedRandom;
using Totals = NecklaceController::StatTotals;

// The last growth cap and the last row of both stat tables must agree on this value, or a fully
// grown necklace would find no stat row.
constexpr std::int32_t kTopGrowth = 40;

// One column serves both stat tables, so a necklace's place in the owned and equipped rows is the
// same.
DbNecklace Necklace(std::int32_t id, GradeType grade, StatType equipStat, std::int32_t column) {
    DbNecklace row;
    row.Id = id;
    row.Grade = grade;
    row.EquipStat = equipStat;
    row.EquipIdx = column;
    row.OwnIdx = column;
    return row;
}

// Necklaces 1 and 2 are Normal, 6 and 7 Magic (6 is the merge of 1). Growth costs 5 copies at
// awakening 0, the caps rise by 5 from 5 to 40, a merge takes 5 copies; growth level g gives
// necklace k (column k - 1) an owned bonus of g x k and an equipped one of 10 x g x k.
class NecklaceControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A merge gives the necklace whose id is five higher: 1 leads to 6 and 2 to 7. No 11 or 12
        // exists, so the Magic ones have nothing to merge into.
        LoadRows(folder_, std::vector{Necklace(1, GradeType::Normal, StatType::CriticalAttackBonus, 0),
                                      Necklace(2, GradeType::Normal, StatType::CriticalAttackBonus, 1),
                                      Necklace(6, GradeType::Magic, StatType::BossAttackBonus, 2),
                                      Necklace(7, GradeType::Magic, StatType::CriticalAttackBonus, 3)});
        std::vector<DbNecklaceAwakening> ladders;
        for (std::int32_t id : {1, 2, 6, 7}) {
            DbNecklaceAwakening row;
            row.Id = id;
            // The awakening count is the index: growth stops at 5 with none and at 40 with seven.
            row.Levels = {5, 10, 15, 20, 25, 30, 35, kTopGrowth};
            row.Options = {StatType::None,
                           StatType::NecklaceAttackBonus,
                           StatType::FinalHpBonus,
                           StatType::NecklaceAttackBonus,
                           StatType::BossAttackBonus,
                           StatType::FinalHpBonus,
                           StatType::NecklaceAttackBonus,
                           StatType::FinalHpBonus};
            // The values pair with Options by index, and index 0 gives nothing. Awakenings add up,
            // so two of them give 10 NecklaceAttackBonus and 20 FinalHpBonus.
            row.Stats = {0, 10, 20, 30, 40, 50, 60, 70};
            ladders.push_back(row);
        }
        LoadRows(folder_, ladders);
        std::vector<DbNecklaceGrowthMaterial> growth;
        std::vector<DbNecklaceAwakeningMaterial> awakening;
        for (GradeType grade : {GradeType::Normal, GradeType::Magic}) {
            DbNecklaceGrowthMaterial cost;
            cost.Id = grade;
            cost.Counts = {5, 2, 2, 3, 3, 4, 4, 6};
            cost.MergeCount = 5;
            growth.push_back(cost);
            DbNecklaceAwakeningMaterial material;
            material.Id = grade;
            // Seven steps lead through the eight caps; the first costs 2 copies and 10 stones.
            material.Counts = {2, 3, 4, 5, 6, 7, 8};
            material.Stones = {10, 20, 30, 40, 50, 60, 70};
            awakening.push_back(material);
        }
        LoadRows(folder_, growth);
        LoadRows(folder_, awakening);
        std::vector<DbNecklaceOwnStat> own;
        std::vector<DbNecklaceEquipStat> equip;
        for (std::int32_t level = 0; level <= kTopGrowth; ++level) {
            DbNecklaceOwnStat ownRow;
            ownRow.Id = level;
            // The column sets the factor, not the id: necklace 6 sits in column 2, so at growth 3
            // it gives 3 x 3 = 9.
            ownRow.Stats = {level, 2 * level, 3 * level, 4 * level};
            own.push_back(ownRow);
            DbNecklaceEquipStat equipRow;
            equipRow.Id = level;
            equipRow.Stats = {10 * level, 20 * level, 30 * level, 40 * level};
            equip.push_back(equipRow);
        }
        LoadRows(folder_, own);
        LoadRows(folder_, equip);
        // Two summon levels: Normal only, then Normal 600,000 and Magic 400,000.
        std::vector<DbSummonLevel> levels(2);
        levels[0].Id = 1, levels[1].Id = 2;
        LoadRows(folder_, levels);
        std::vector<DbSummonNecklaceProbability> odds(2);
        odds[0].Id = 1, odds[0].Normal = 1'000'000;
        odds[1].Id = 2, odds[1].Normal = 600'000, odds[1].Magic = 400'000;
        LoadRows(folder_, odds);
        DbUserLevel().Set(std::nullopt);
        DbUserEquip().Set(std::nullopt);
        // A merge hands out its result through the hook. Passing it back to Add makes the new
        // copies arrive in the row, while the recorder still logs the call.
        hooks_.addNecklace = [this](std::int32_t id, std::int32_t count) { necklaces_.Add(id, count); };
    }

    // The four numbers are id, count, awakening and growth.
    static void Load(const std::vector<std::array<std::int32_t, 4>>& saved) {
        EquipmentTest::LoadOwned<DbUserNecklace>(saved);
    }
    static DbUserNecklace& Row(std::int32_t id) { return *DbUserNecklace::Get(id); }
    // The worn necklaces are kept in one slot per grade, and the slot isn't checked against the
    // necklace's own grade.
    static void Wear(GradeType grade, std::int32_t id) {
        LiveRow<DbUserEquip>("DbUserEquip").Necklaces.SetValue(static_cast<int>(grade), id);
    }

    // The list can be shorter than count, because a draw that finds no grade ends the summon.
    std::vector<std::int32_t> Drawn(std::int32_t count) {
        std::vector<std::int32_t> ids;
        for (const DbNecklace* necklace : necklaces_.AddRandom(count)) ids.push_back(necklace->Id);
        return ids;
    }

    DataTest::AssetFolder folder_;
    EquipmentTest::HookRecorder hooks_;
    NecklaceController necklaces_;
};

TEST_F(NecklaceControllerTest, FlagsFollowTheNextStepOfEachRow) {
    struct Case {
        std::string what;
        std::array<std::int32_t, 4> row;  // id, count, awakening, growth
        std::int64_t stones;
        bool canUpgrade, canGrowthOrMerge;
    };
    // A row has one next step: growth below its cap, awakening at the cap, and a merge after the
    // last awakening. For {1, 2, 0, 5}, growth 5 is the cap at awakening 0, so 2 copies and 10
    // stones are due, and 9 stones fail. Awakening raises CanUpgrade alone, while growth and merge
    // raise both flags.
    const std::vector<Case> cases = {
        {"growth paid for", {1, 5, 0, 1}, 0, true, true},
        {"growth short of a copy", {1, 4, 0, 1}, 1000, false, false},
        {"awakening with its stones", {1, 2, 0, 5}, 10, true, false},
        {"awakening without them", {1, 2, 0, 5}, 9, false, false},
        {"merge of a full set", {1, 5, 7, kTopGrowth}, 0, true, true},
        {"Magic merge without a necklace five above", {6, 5, 7, kTopGrowth}, 0, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Load({test.row});
        hooks_.stones = test.stones;
        UserDataTest::WriteCounter upgradeWrites(necklaces_.CanUpgrade.ValueChanged);
        EXPECT_EQ(necklaces_.CheckCanUpgrade(), test.canUpgrade);
        EXPECT_EQ(necklaces_.CanUpgrade.Value(), test.canUpgrade);
        EXPECT_EQ(necklaces_.CanGrowthOrMerge.Value(), test.canGrowthOrMerge);
        // The counter starts after the load, so it covers the check alone: the rows are gathered
        // first and the flag is written once.
        EXPECT_EQ(upgradeWrites.count(), 1);
    }
}

TEST_F(NecklaceControllerTest, GrowthAllGrowsAndMergesButNeverAwakens) {
    // 1 merges 20 of its 23 copies into 4 of necklace 6 (its first copies: growth 1); the worn
    // 2 grows twice on 12 copies; 7 waits for an awakening it has the stones for.
    Load({{1, 23, 7, kTopGrowth}, {2, 12, 0, 1}, {7, 2, 0, 5}});
    hooks_.necklacesWorn = {2};
    hooks_.stones = 1000;
    // Empties the record, so that the calls compared below come from GrowthAll alone.
    hooks_.Take();

    necklaces_.GrowthAll();

    EXPECT_EQ(Row(1).Count.Value(), 3);
    // The 4 merged copies stay unspent because growth costs 5.
    EXPECT_EQ(Row(6).Count.Value(), 4);
    EXPECT_EQ(Row(6).Growth.Value(), 1);
    EXPECT_EQ(Row(2).Count.Value(), 2);
    EXPECT_EQ(Row(2).Growth.Value(), 3);
    EXPECT_EQ(Row(7).Awakening.Value(), 0);
    // The order is part of the check: the merge is delivered before stats are applied.
    // CriticalAttackBonus appears once although the worn necklace 2 grew twice.
    EXPECT_EQ(hooks_.Take(), (std::vector<std::string>{"AddNecklace 6 4", "Apply NecklaceHpBonus",
                                                       "Apply CriticalAttackBonus", "Apply NecklaceHpBonus"}));
    // Necklace 7 still has its awakening open, which keeps this flag up. The others are short of 5
    // copies, with 3, 2 and 4, so the growth flag drops.
    EXPECT_TRUE(necklaces_.CanUpgrade.Value());
    EXPECT_FALSE(necklaces_.CanGrowthOrMerge.Value());
}

TEST_F(NecklaceControllerTest, SummonDrawsByTheCappedSummonLevel) {
    Load({});
    // The odds come from summon level 2, the last one. Level 1 has no Magic, so 6 and 7 below
    // could not be drawn from it.
    LiveRow<DbUserLevel>("DbUserLevel").NecklaceSummonLevel.Load(5);  // above the two summon levels
    UserDataTest::WriteCounter writesOf1(Row(1).Count.ValueChanged);
    hooks_.Take();

    // The numbers go in pairs, first the grade, then the place within it. 599,999 is the last
    // Normal roll and 600,000 the first Magic one; a place of 1 picks the grade's second necklace,
    // 7 or 2.
    ScriptedRandom random({0, 0, 599'999, 0, 600'000, 0, 999'999, 1, 300'000, 1});
    EXPECT_EQ(Drawn(5), (std::vector<std::int32_t>{1, 1, 6, 7, 2}));
    EXPECT_EQ(random.ranges.size(), 10u);
    EXPECT_EQ(random.ranges[0], (std::pair<int, int>{0, 1'000'000}));
    EXPECT_EQ(random.ranges[1], (std::pair<int, int>{0, 2}));
    EXPECT_EQ(Row(1).Count.Value(), 2);
    // Necklace 1 is drawn twice but its count is written once, so the draws are added up before
    // they reach the row.
    EXPECT_EQ(writesOf1.count(), 1);
    EXPECT_EQ(Row(6).Count.Value(), 1);
    EXPECT_EQ(Row(7).Count.Value(), 1);
    EXPECT_EQ(Row(2).Count.Value(), 1);
    EXPECT_EQ(hooks_.Count("DoQuests NecklaceSummon 5"), 1);
}

TEST_F(NecklaceControllerTest, ADrawPastOddsShortOfAMillionEndsTheSummon) {
    Load({});
    std::vector<DbSummonNecklaceProbability> odds(1);
    odds[0].Id = 1, odds[0].Normal = 500'000;
    LoadRows(folder_, odds);
    hooks_.Take();

    // The first pair gives necklace 1. The roll of 500,000 lies just past the odds, so no place is
    // drawn for it and the third summon isn't tried.
    ScriptedRandom random({0, 0, 500'000});
    EXPECT_EQ(Drawn(3), std::vector<std::int32_t>{1});
    EXPECT_EQ(Row(1).Count.Value(), 1);
    // Only the draw that landed counts.
    EXPECT_EQ(hooks_.Count("DoQuests NecklaceSummon 1"), 1);
}

TEST_F(NecklaceControllerTest, AddOfAMissingNecklaceChangesNothing) {
    Load({{1, 3, 0, 1}});
    necklaces_.Add(1, 2);
    // An unknown id is skipped without an exception.
    necklaces_.Add(99, 5);
    EXPECT_EQ(Row(1).Count.Value(), 5);
    // Add refreshes the flag by itself: 3 + 2 copies now cover the growth cost of 5.
    EXPECT_TRUE(necklaces_.CanUpgrade.Value());
}

TEST_F(NecklaceControllerTest, PopupTotals) {
    Load({});
    EXPECT_EQ(NecklaceController::GetAllOwnStat(), Totals{});
    EXPECT_EQ(NecklaceController::GetAllEquipStat(), Totals{});

    // 1 at growth 4 with two awakenings, 2 at growth 2; both worn give CriticalAttackBonus.
    Load({{1, 0, 2, 4}, {2, 0, 0, 2}, {6, 0, 0, 3}});
    Wear(GradeType::Normal, 1);
    // Necklace 2 is Normal but sits in the Rare slot, as the Normal one is taken; the total
    // follows the id in the slot.
    Wear(GradeType::Rare, 2);
    Wear(GradeType::Magic, 6);
    // The rows hold 0 copies and still count, since the bonus depends on growth. It comes to 4 + 4
    // + 9 = 17, and necklace 1's two awakening options are listed under their own stats.
    EXPECT_EQ(NecklaceController::GetAllOwnStat(), (Totals{{StatType::NecklaceHpBonus, 4 + 2 * 2 + 3 * 3},
                                                           {StatType::NecklaceAttackBonus, 10},
                                                           {StatType::FinalHpBonus, 20}}));
    EXPECT_EQ(NecklaceController::GetAllEquipStat(),
              (Totals{{StatType::CriticalAttackBonus, 40 + 2 * 20}, {StatType::BossAttackBonus, 3 * 30}}));
}

}  // namespace
