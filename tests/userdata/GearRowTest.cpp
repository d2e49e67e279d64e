// Weapons and accessories: the same rules over their own tables, stats and quests.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "EquipmentTestSupport.h"
#include "data/DbAccessory.h"
#include "data/DbAwakeningMaterial.h"
#include "data/DbGrowthMaterial.h"
#include "data/DbItemAwakenings.h"
#include "data/DbWeapon.h"
#include "engine/Log.h"
#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserWeapon.h"

namespace {

using namespace Data;
using DataTest::LoadRows;
using EquipmentTest::HookRecorder;

// Fifteen lies between the growth caps of awakening 0 (10) and awakening 1 (20), so a test can
// reach the awakening cap and the end of the growth table separately.
constexpr int kGrowthLevels = 15;

template <class Design>
Design Item(std::int32_t id, FullGradeType fullGrade, std::int32_t prev, std::int32_t next) {
    Design row;
    row.Id = id;
    row.FullGrade = fullGrade;
    // Five full grades make one grade, and the integer division drops the step within it: Normal2
    // is 1, and 1 / 5 gives grade 0.
    row.Grade = static_cast<GradeType>(static_cast<int>(fullGrade) / 5);
    row.Awakening = 1;
    row.AwakeningMaterial = 1;
    row.PrevId = prev;
    row.NextId = next;
    return row;
}

template <class Awakening>
Awakening AwakeningLadder() {
    // All three lists are indexed by awakening. Entry 0 is the unawakened state, with a growth cap
    // of 10 and no stat, and the eight entries make 7 the highest awakening. Every step has a
    // different option, so the recorded stat shows which step was reached.
    Awakening row;
    row.Id = 1;
    row.Levels = {10, 20, 30, 40, 50, 60, 70, 80};
    row.Options = {StatType::None,
                   StatType::Attack,
                   StatType::CriticalProbability,
                   StatType::Hp,
                   StatType::BossAttackBonus,
                   StatType::StageGoldEarn,
                   StatType::FinalAttackBonus,
                   StatType::FinalHpBonus};
    row.Stats = {0, 1, 2, 3, 4, 5, 6, 7};
    return row;
}

template <class T>
struct DesignOf;
// The primary template is only declared, so using the fixture with a row type that has no
// specialization fails to compile.
template <>
struct DesignOf<DbUserWeapon> {
    using Item = DbWeapon;
    using Awakening = DbWeaponAwakening;
};
template <>
struct DesignOf<DbUserAccessory> {
    using Item = DbAccessory;
    using Awakening = DbAccessoryAwakening;
};

// Items 1 to 4 along one chain. Item 3 is of the last full grade; item 4 has no item above it.
template <class T>
class GearRowTest : public ::testing::Test {
protected:
    using Design = typename DesignOf<T>::Item;

    // The design tables must be in place before a test loads owned rows, because loading links
    // each row to its design entry and drops ids it cannot find. The last full grade sits on item
    // 3, not at the chain's end, so the grade limit and the missing next item can be tested apart.
    void SetUp() override {
        LoadRows(folder_, std::vector<Design>{Item<Design>(1, FullGradeType::Normal1, -1, 2),
                                              Item<Design>(2, FullGradeType::Normal2, 1, 3),
                                              Item<Design>(3, FullGradeType::Mythic5, 2, 4),
                                              Item<Design>(4, FullGradeType::Rare1, 3, -1)});
        LoadRows(folder_, std::vector{AwakeningLadder<typename DesignOf<T>::Awakening>()});
        DbAwakeningMaterial material;
        material.Id = 1;
        // The material lists have one entry fewer than the ladder, as they are indexed by the
        // current awakening: entry 2 holds the 3 copies and 30 stones for going from 2 to 3.
        material.EquipmentCounts = {1, 2, 3, 4, 5, 6, 7};
        material.Stones = {10, 20, 30, 40, 50, 60, 70};
        LoadRows(folder_, std::vector{material});
        std::vector<DbGrowthMaterial> growth;
        for (int level = 1; level <= kGrowthLevels; ++level) {
            DbGrowthMaterial row;
            row.Id = level;
            // The price encodes its own place in the table, level times 1000 plus the full grade,
            // so a wrong row or column shows up in the number.
            for (int grade = 0; grade < 35; ++grade) row.Stones.push_back(level * 1000 + grade);
            growth.push_back(row);
        }
        LoadRows(folder_, growth);
    }

    static void Load(const std::vector<std::array<std::int32_t, 4>>& saved) { EquipmentTest::LoadOwned<T>(saved); }

    static T& Row(std::int32_t id) { return *T::Get(id); }

    static std::string Kind() { return Utils::EnumToString(T::kKind.type); }
    static std::string Apply(StatType stat) { return "Apply " + Utils::EnumToString(stat); }
    // Builds the text that the recorder stores for a quest call, for example "DoQuests SkillGrowth
    // 1", so expected lists can be compared as plain strings.
    static std::string Quest(const char* call, QuestType quest, int amount) {
        return std::string(call) + " " + Utils::EnumToString(quest) + " " + std::to_string(amount);
    }

    DataTest::AssetFolder folder_;
    HookRecorder hooks_;
};

using GearKinds = ::testing::Types<DbUserWeapon, DbUserAccessory>;
// Every test below runs once per row type. The fixture's base depends on that type, so its members
// have to be reached through this->.
TYPED_TEST_SUITE(GearRowTest, GearKinds);

TYPED_TEST(GearRowTest, NewPlayerHasOneFreshRowPerItemInTableOrder) {
    TypeParam{}.Set(std::nullopt);
    std::vector<std::int32_t> ids;
    TypeParam::ForEach([&](const TypeParam& row) {
        ids.push_back(row.Id());
        EXPECT_EQ(row.Count.Value(), 0);
        EXPECT_EQ(row.Awakening.Value(), 0);
        EXPECT_EQ(row.Growth.Value(), 0);
        EXPECT_FALSE(row.Have.Value());
        // A fatal failure leaves only the lambda for this row, which is enough to keep the next
        // line from reading through a null pointer.
        ASSERT_NE(row.Meta, nullptr);
        EXPECT_EQ(row.Meta->Id, row.Id());
    });
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3, 4}));
}

// Rows 3 and 1 keep their saved order, and the missing items 2 and 4 follow in table order.
// Ownership comes from growth, not copies: item 3 has 3 copies but growth 0 and is not owned,
// while item 1 has no copies but growth 5 and is.
TYPED_TEST(GearRowTest, SavedRowsKeepTheirValuesAndMissingItemsFollow) {
    // The capture has to exist before the load, since the warnings are written during it.
    engine::LogCapture log;
    this->Load({{3, 3, 0, 0}, {9, 1, 0, 1}, {1, 0, 2, 5}, {8, 2, 0, 0}});
    std::vector<std::int32_t> ids;
    TypeParam::ForEach([&](const TypeParam& row) {
        ids.push_back(row.Id());
        EXPECT_NE(row.Meta, nullptr) << row.Id();
    });
    EXPECT_EQ(ids, (std::vector<std::int32_t>{3, 1, 2, 4}));
    EXPECT_FALSE(this->Row(3).Have.Value());
    EXPECT_EQ(this->Row(3).Count.Value(), 3);
    EXPECT_TRUE(this->Row(1).Have.Value());
    EXPECT_EQ(this->Row(1).GetCollectionValue(), 2);
    // Items the design table no longer has are left out, one warning each.
    EXPECT_EQ(TypeParam::Get(9), nullptr);
    EXPECT_EQ(TypeParam::Get(8), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "left out"), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Saved row 9 left out"), 1);
}

// Loading 3 copies at growth 0 does not trigger the step; the later change to 4 does. Growth then
// becomes 1 without using up a copy, and further count changes find the item owned and call
// nothing.
TYPED_TEST(GearRowTest, FirstCopyGrowsTheItemOnceAndKeepsTheCopy) {
    this->Load({{2, 3, 0, 0}});
    TypeParam& row = this->Row(2);
    row.Count.SetValue(4);
    EXPECT_TRUE(row.Have.Value());
    EXPECT_EQ(row.Growth.Value(), 1);
    EXPECT_EQ(row.Count.Value(), 4);
    EXPECT_EQ(this->hooks_.Take(), (std::vector<std::string>{this->Apply(TypeParam::kKind.ownStat),
                                                             this->Quest("DoQuests", TypeParam::kKind.growthQuest, 1),
                                                             "CheckHaveAll " + this->Kind()}));
    row.Count.SetValue(4);
    row.Count.SetValue(9);
    EXPECT_EQ(row.Growth.Value(), 1);
    EXPECT_TRUE(this->hooks_.Take().empty());
}

// Growth above 0 already marks the item as owned, so a new copy changes the count alone.
TYPED_TEST(GearRowTest, OwnedRowsHaveNoFirstCopyStep) {
    this->Load({{2, 3, 0, 4}});
    this->Row(2).Count.SetValue(5);
    EXPECT_EQ(this->Row(2).Growth.Value(), 4);
    EXPECT_TRUE(this->hooks_.Take().empty());
}

// A worn item applies its equip stat before its own stat, and an item that is not worn applies
// only its own. Item 1 also advances a quest of its own, after the general growth quest.
TYPED_TEST(GearRowTest, GrowthAppliesTheWornStatFirstAndCountsItemOneTwice) {
    const auto& kind = TypeParam::kKind;
    struct Case {
        std::int32_t id;
        bool worn;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {2, false, {this->Apply(kind.ownStat), this->Quest("DoQuests", kind.growthQuest, 1)}},
        {2,
         true,
         {this->Apply(kind.equipStat), this->Apply(kind.ownStat), this->Quest("DoQuests", kind.growthQuest, 1)}},
        {1,
         false,
         {this->Apply(kind.ownStat), this->Quest("DoQuests", kind.growthQuest, 1),
          this->Quest("DoQuests", kind.firstItemGrowthQuest, 1)}},
        {1,
         true,
         {this->Apply(kind.equipStat), this->Apply(kind.ownStat), this->Quest("DoQuests", kind.growthQuest, 1),
          this->Quest("DoQuests", kind.firstItemGrowthQuest, 1)}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("item " + std::to_string(test.id) + (test.worn ? " worn" : " not worn"));
        // Reloading puts both items back to growth 3, so each case ends at 4 whatever ran before
        // it.
        this->Load({{1, 0, 0, 3}, {2, 0, 0, 3}});
        this->hooks_.equipped[kind.type] = test.worn ? std::set<std::int32_t>{test.id} : std::set<std::int32_t>{};
        this->Row(test.id).GrowthIt();
        EXPECT_EQ(this->Row(test.id).Growth.Value(), 4);
        EXPECT_EQ(this->hooks_.Take(), test.calls);
    }
}

TYPED_TEST(GearRowTest, GrowthCapsAndStones) {
    struct Case {
        std::int32_t growth, awakening;
        bool atAwakeningCap, atLastLevel;
    };
    // Awakening 0 caps growth at 10 and awakening 1 at 20; the growth table has 15 levels.
    for (const Case& test :
         std::vector<Case>{{9, 0, false, false}, {10, 0, true, false}, {15, 1, false, true}, {20, 1, true, false}}) {
        SCOPED_TRACE("growth " + std::to_string(test.growth) + ", awakening " + std::to_string(test.awakening));
        this->Load({{2, 0, test.awakening, test.growth}});
        EXPECT_EQ(this->Row(2).IsMaxGrowth(true), test.atAwakeningCap);
        EXPECT_EQ(this->Row(2).IsMaxGrowth(false), test.atLastLevel);
    }
    // The next level's stones at the item's full grade (Normal2 is 1).
    this->Load({{2, 0, 0, 3}});
    // At growth 3 the price is that of level 4, so 4 * 1000 + 1 = 4001.
    EXPECT_EQ(this->Row(2).GetGrowthStoneCount(), 4001);
}

// One merge takes 5 copies and adds one copy of the next item. With 12 copies, two merges spend
// 10, leave 2 and give 2; with 9 copies, two merges are refused whole instead of doing one.
TYPED_TEST(GearRowTest, MergeCases) {
    struct Case {
        std::int32_t id, count, merges;
        bool canMerge;
        std::int32_t countAfter, targetAfter;
    };
    const std::vector<Case> cases = {
        {1, 4, 1, false, 4, 0},
        {1, 5, 1, true, 0, 1},
        {1, 9, 2, false, 9, 0},
        {1, 10, 2, true, 0, 2},
        {1, 12, 2, true, 2, 2},
        // The last full grade cannot merge, but the merge itself does not look at the grade.
        {3, 100, 1, false, 95, 1},
        // No item with the id above: refused, and the copies stay.
        {4, 10, 1, false, 10, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("item " + std::to_string(test.id) + ", " + std::to_string(test.count) + " copies, " +
                     std::to_string(test.merges) + " merges");
        this->Load({{test.id, test.count, 0, 1}});
        TypeParam& row = this->Row(test.id);
        EXPECT_EQ(row.CanMerge(test.merges), test.canMerge);
        // Called even where CanMerge says no, because the merge does its own check of copies and
        // target and leaves the counts alone when that fails.
        row.MergeIt(test.merges);
        EXPECT_EQ(row.Count.Value(), test.countAfter);
        // Item 4 has no item 5 after it, so there is no target count to check in that case.
        if (TypeParam* target = TypeParam::Get(test.id + 1)) {
            EXPECT_EQ(target->Count.Value(), test.targetAfter);
        }
    }
}

// The target's count rises from 0 to 2 in one change, so its first-copy step runs once, ahead of
// the merge quest that receives both merges. Item 1 then has no copies left, and another merge
// calls nothing.
TYPED_TEST(GearRowTest, MergeGrowsANewTargetBeforeCountingTheMerge) {
    const auto& kind = TypeParam::kKind;
    this->Load({{1, 10, 0, 1}});
    this->Row(1).MergeIt(2);
    EXPECT_EQ(this->Row(2).Growth.Value(), 1);
    EXPECT_EQ(this->hooks_.Take(),
              (std::vector<std::string>{this->Apply(kind.ownStat), this->Quest("DoQuests", kind.growthQuest, 1),
                                        "CheckHaveAll " + this->Kind(), this->Quest("DoQuests", kind.mergeQuest, 2)}));
    this->Row(1).MergeIt(1);
    EXPECT_TRUE(this->hooks_.Take().empty());
}

// An item at growth 0 cannot awaken even with 5 copies, as it is not owned. At awakening 7 the
// ladder ends, so 100 copies do not help.
TYPED_TEST(GearRowTest, AwakeningChecks) {
    struct Case {
        std::int32_t growth, awakening, count;
        bool canAwaken, isMax;
    };
    // Awakening n + 1 takes n + 1 copies.
    const std::vector<Case> cases = {
        {1, 0, 1, true, false}, {1, 0, 0, false, false}, {0, 0, 5, false, false},
        {1, 6, 7, true, false}, {1, 6, 6, false, false}, {1, 7, 100, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("growth " + std::to_string(test.growth) + ", awakening " + std::to_string(test.awakening) + ", " +
                     std::to_string(test.count) + " copies");
        this->Load({{2, test.count, test.awakening, test.growth}});
        EXPECT_EQ(this->Row(2).CanAwakening(), test.canAwaken);
        EXPECT_EQ(this->Row(2).IsMaxAwakening(), test.isMax);
    }
}

// Going from awakening 2 to 3 takes 3 of the 10 copies and applies Hp, the option at entry 3. The
// quest gets the sum over all items, 3 + 4 = 7, which here happens to equal the copies left.
TYPED_TEST(GearRowTest, AwakeningSpendsTheCopiesOfTheLevelReached) {
    this->Load({{1, 10, 2, 5}, {2, 0, 4, 1}});
    TypeParam& row = this->Row(1);
    // Both prices are for the next awakening, so they are read before AwakeningIt raises the
    // level.
    EXPECT_EQ(row.GetAwakeningEquipCount(), 3);
    EXPECT_EQ(row.GetAwakeningStoneCount(), 30);
    row.AwakeningIt();
    EXPECT_EQ(row.Count.Value(), 7);
    EXPECT_EQ(row.Awakening.Value(), 3);
    EXPECT_EQ(this->hooks_.Take(),
              (std::vector<std::string>{this->Apply(StatType::Hp),
                                        this->Quest("SetQuest", TypeParam::kKind.awakeningQuest, 7)}));
}

// With false, NextHave passes over item 3, which is not owned, and finds item 4. With true it
// gives null in that state, and item 3 once that is owned. The reference to item 2 is not used
// again after the second load, which replaces the table.
TYPED_TEST(GearRowTest, ChainWalksFindTheNearestOwnedItem) {
    this->Load({{1, 0, 0, 1}, {4, 0, 0, 1}});
    const TypeParam& second = this->Row(2);
    EXPECT_EQ(second.PrevHave(), &this->Row(1));
    EXPECT_EQ(second.NextHave(false), &this->Row(4));
    EXPECT_EQ(second.NextHave(true), nullptr);
    EXPECT_EQ(this->Row(1).PrevHave(), nullptr);

    this->Load({{1, 0, 0, 1}, {3, 0, 0, 1}, {4, 0, 0, 1}});
    EXPECT_EQ(this->Row(2).NextHave(true), &this->Row(3));
    EXPECT_EQ(this->Row(4).PrevHave(), &this->Row(3));
}

// Three of the 5 copies are spent and the change is announced once. The empty record shows that no
// stat, quest or save call goes with it.
TYPED_TEST(GearRowTest, WisdomExchangeOnlySpendsCopies) {
    this->Load({{2, 5, 0, 1}});
    int announced = 0;
    auto watch = this->Row(2).GetModel().AnyValueChanged.Subscribe(
        [&](DbUserModelBase&, const DbEventArgs& args) { announced += args.Id == 2; });
    this->Row(2).AddToWisdom(3);
    EXPECT_EQ(this->Row(2).GetCountModel().Value(), 2);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(this->hooks_.Take().empty());
}

}  // namespace
