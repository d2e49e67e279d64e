// Ability slots: the new player's presets, rerolls and locks.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EquipmentTestSupport.h"
#include "data/DbAbilityOption.h"
#include "data/DbAbilityOptionSummon.h"
#include "data/DbAbilityRune.h"
#include "userdata/DbUserAbility.h"

namespace {

using namespace Data;
using DataTest::LoadRows;
using DataTest::ScriptedRandom;
using EquipmentTest::HookRecorder;

// Options AttackBonus and HpBonus; Normal up to 500,000, Magic up to 800,000, Heroic the rest;
// runes FinalAttackBonus and FinalHpBonus.
class DbUserAbilityTest : public ::testing::Test {
protected:
    // The tables are kept small so that a scripted draw can be followed by hand: with two options
    // and two runes, an index of 0 or 1 names the row.
    void SetUp() override {
        std::vector<DbAbilityOption> options;
        for (StatType stat : {StatType::AttackBonus, StatType::HpBonus}) {
            DbAbilityOption row;
            row.Id = stat;
            row.Value = {1, 2, 3, 4, 5, 6, 7};
            options.push_back(row);
        }
        LoadRows(folder_, options);
        std::vector<DbAbilityOptionSummon> grades;
        for (const auto& member : Utils::EnumMembers<GradeType>()) {
            DbAbilityOptionSummon row;
            row.Id = member.value;
            // The weights add up to 1,000,000, and the grades are stacked in order with the upper
            // bound left out: a draw of 0 is Normal, and 800,000 is already Heroic. Grades with a
            // weight of 0 cannot be drawn.
            row.Probability = member.value == GradeType::Normal   ? 500'000
                              : member.value == GradeType::Magic  ? 300'000
                              : member.value == GradeType::Heroic ? 200'000
                                                                  : 0;
            grades.push_back(row);
        }
        LoadRows(folder_, grades);
        std::vector<DbAbilityRune> runes;
        for (StatType stat : {StatType::FinalAttackBonus, StatType::FinalHpBonus}) {
            DbAbilityRune row;
            row.Id = stat;
            row.Value = {1, 2, 3};
            runes.push_back(row);
        }
        LoadRows(folder_, runes);
    }

    // Replaces the whole list by one slot with known values. Set is called on a temporary, yet Get
    // finds the row afterwards, because the list belongs to the type and not to the object. Fetch
    // the slot again after another Set, since the returned reference belongs to the list put in
    // here.
    static DbUserAbility& Slot(bool isLocked) {
        DbUserAbility::Rows rows;
        // Rare has a weight of 0 in the grade table, so a reroll cannot produce it: reading Rare
        // later means the slot was left alone.
        rows.push_back(std::make_unique<DbUserAbility>(0, true, isLocked, StatType::HpBonus, GradeType::Rare,
                                                       StatType::FinalHpBonus));
        DbUserAbility{}.Set(std::move(rows));
        return *DbUserAbility::Get(0);
    }

    DataTest::AssetFolder folder_;
    HookRecorder hooks_;
};

TEST_F(DbUserAbilityTest, NewPlayerHasFivePresetsWithTheFirstActive) {
    DbUserAbility{}.Set(std::nullopt);
    ASSERT_EQ(DbUserAbility::EntityCount(), 25);
    // The 25 slots are five presets of five, so ids 0 to 4 form the first preset and are the ones
    // in use.
    for (std::int32_t id = 0; id < 25; ++id) {
        const DbUserAbility& slot = *DbUserAbility::Get(id);
        EXPECT_EQ(slot.IsUsing.Value(), id < 5) << id;
        EXPECT_FALSE(slot.IsLocked.Value());
        EXPECT_EQ(slot.Option.Value(), StatType::None);
        EXPECT_EQ(slot.OptionGrade, GradeType::Normal);
        EXPECT_EQ(slot.Rune, StatType::None);
    }
}

TEST_F(DbUserAbilityTest, ALoadedListIsKeptAndAnEmptyOneStartsAfresh) {
    Slot(false);
    EXPECT_EQ(DbUserAbility::EntityCount(), 1);
    // An empty list counts as no list at all: the single slot is replaced by the 25 of a new
    // player.
    DbUserAbility{}.Set(DbUserAbility::Rows{});
    EXPECT_EQ(DbUserAbility::EntityCount(), 25);
}

TEST_F(DbUserAbilityTest, ARerollDrawsOptionGradeAndRuneAndReappliesBothOptions) {
    DbUserAbility& slot = Slot(false);
    // The draws are used in the order option, grade, rune: 0 takes AttackBonus, 800,000 takes
    // Heroic, and 0 takes FinalAttackBonus. The upper end of a range is left out, so two rows give
    // {0, 2}.
    ScriptedRandom random({0, 800'000, 0});
    EXPECT_EQ(slot.Change(), GradeType::Heroic);
    EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>{{0, 2}, {0, 1'000'000}, {0, 2}}));
    EXPECT_EQ(slot.Option.Value(), StatType::AttackBonus);
    EXPECT_EQ(slot.OptionGrade, GradeType::Heroic);
    EXPECT_EQ(slot.Rune, StatType::FinalAttackBonus);
    // The old option is applied again as well, so the stat that lost this slot's bonus is brought
    // up to date along with the one that gained it.
    EXPECT_EQ(hooks_.Take(), (std::vector<std::string>{"Apply HpBonus", "Apply AttackBonus"}));
}

TEST_F(DbUserAbilityTest, ALockedSlotRefusesEveryReroll) {
    DbUserAbility& slot = Slot(true);
    // Nothing is scripted because a locked slot has to return before its first draw, which the
    // empty list of ranges confirms.
    ScriptedRandom random;
    for (int reroll = 0; reroll < 5; ++reroll) EXPECT_EQ(slot.Change(), GradeType::Rare);
    EXPECT_EQ(slot.Option.Value(), StatType::HpBonus);
    EXPECT_EQ(slot.Rune, StatType::FinalHpBonus);
    EXPECT_TRUE(random.ranges.empty());
    EXPECT_TRUE(hooks_.Take().empty());

    slot.SetLock(false);
    // Draws 1 and 1 give the same option and rune as before, so it is the grade, Rare turning into
    // Normal, that shows the reroll took place.
    ScriptedRandom next({1, 0, 1});
    EXPECT_EQ(slot.Change(), GradeType::Normal);
    EXPECT_EQ(slot.Rune, StatType::FinalHpBonus);
    EXPECT_FALSE(slot.IsLocked.Value());
}

}  // namespace
