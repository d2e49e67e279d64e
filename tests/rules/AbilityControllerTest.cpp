// Ability presets: the preset in use, the reroll cost of locked slots, rerolls with their save
// and quest, rune levels and preset switches with the stats they re-apply.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "data/DbAbilityOption.h"
#include "data/DbAbilityOptionSummon.h"
#include "data/DbAbilityRune.h"
#include "data/DbCost.h"
#include "data/TableRowsSupport.h"
#include "rules/AbilityController.h"
#include "userdata/DbUserAbility.h"
#include "userdata/EquipmentTestSupport.h"
#include "userdata/UserDataTest.h"

namespace {

using namespace Data;
using Controller::AbilityController;
using DataTest::LoadRows;
using DataTest::ScriptedRandom;

// A grade roll is compared with the running sum of the odds: 500'000 Normal plus 300'000 Magic
// makes 800'000, and 150'000 Heroic more makes 950'000. Both constants are thus the lowest roll of
// their grade, which also pins down which side of the limit the boundary belongs to.
constexpr int kLegendaryRoll = 950'000;
constexpr int kHeroicRoll = 800'000;

// Options AttackBonus and HpBonus; Normal up to 500,000, Magic up to 800,000, Heroic up to
// 950,000, Legendary the rest; the five runes in their order; a reroll costs 1000 at base.
class AbilityControllerTest : public ::testing::Test {
protected:
    // Loads the shared tables but builds no controller. The tests call LoadSlots first and
    // construct an AbilityController afterwards, because the preset and the cost are expected to
    // be right straight after construction.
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
            // The four odds add up to 1'000'000. The remaining grades get 0, so a roll cannot
            // produce them and Mythic appears only where a test writes it into a slot.
            row.Probability = member.value == GradeType::Normal      ? 500'000
                              : member.value == GradeType::Magic     ? 300'000
                              : member.value == GradeType::Heroic    ? 150'000
                              : member.value == GradeType::Legendary ? 50'000
                                                                     : 0;
            grades.push_back(row);
        }
        LoadRows(folder_, grades);
        std::vector<DbAbilityRune> runes;
        for (StatType stat : AbilityController::kRunes) {
            DbAbilityRune row;
            row.Id = stat;
            // The tests expect a rune's level to equal the number of slots of the preset in use
            // that carry it. With five slots in a preset, five values cover the highest level
            // possible.
            row.Value = {10, 20, 30, 40, 50};
            runes.push_back(row);
        }
        LoadRows(folder_, runes);
        DbCost cost;
        cost.Id = CostType::AbilityRollDia;
        cost.Cost = 1000;
        LoadRows(folder_, std::vector{cost});
    }

    // The 25 slots of a new player, changed by edit (id, slot) before the table is built.
    static void LoadSlots(const std::function<void(std::int32_t, DbUserAbility&)>& edit = {}) {
        DbUserAbility::Rows rows;
        for (std::int32_t id = 0; id < 25; ++id) {
            // Slot ids run through the presets in blocks of five, so id / 5 is the preset: ids 0
            // to 4 are preset 0 and id 12 is in preset 2. Only preset 0 starts as used.
            auto row =
                std::make_unique<DbUserAbility>(id, id < 5, false, StatType::None, GradeType::Normal, StatType::None);
            // The default argument is an empty std::function, and calling one throws, hence the
            // test before the call.
            if (edit) edit(id, *row);
            rows.push_back(std::move(row));
        }
        DbUserAbility{}.Set(std::move(rows));
    }

    // The result of Get is dereferenced unchecked, so LoadSlots must have run and the id must lie
    // between 0 and 24.
    static DbUserAbility& Slot(std::int32_t id) { return *DbUserAbility::Get(id); }

    // The calls that re-apply every rune stat, in the rune table's order.
    static std::vector<std::string> RuneApplies() {
        std::vector<std::string> calls;
        for (StatType rune : AbilityController::kRunes) calls.push_back("Apply " + Utils::EnumToString(rune));
        return calls;
    }

    DataTest::AssetFolder folder_;
    // Records the outside calls as text, such as "Apply HpBonus" or "Save CHANGE_ABILITY", in the
    // order they happen. Take hands over the list and empties it, so tests call it once after
    // construction to start from a clean list.
    EquipmentTest::HookRecorder hooks_;
};

TEST_F(AbilityControllerTest, ThePresetInUseIsTheLastWhoseFirstSlotIsUsed) {
    struct Case {
        std::vector<std::int32_t> usedPresets;
        std::int32_t preset;
    };
    // With no used slot the preset falls back to 0, and with presets 1 and 3 both marked the
    // higher one wins.
    for (const Case& test : std::vector<Case>{{{}, 0}, {{2}, 2}, {{1, 3}, 3}, {{0}, 0}}) {
        SCOPED_TRACE(::testing::PrintToString(test.usedPresets));
        LoadSlots([&test](std::int32_t id, DbUserAbility& row) {
            const bool used =
                std::find(test.usedPresets.begin(), test.usedPresets.end(), id / 5) != test.usedPresets.end();
            // All five slots of a listed preset get the same flag, so the case decides the preset
            // by its number alone.
            row.IsUsing.Load(used);
        });
        AbilityController abilities;
        EXPECT_EQ(abilities.preset.Value(), test.preset);
        EXPECT_EQ(abilities.CurrentPreset(), test.preset);
    }
}

TEST_F(AbilityControllerTest, TheCostGrowsWithEveryLockOfThePresetInUse) {
    LoadSlots();
    AbilityController abilities;
    EXPECT_EQ(abilities.changeCost.Value(), 1000);
    Slot(1).SetLock(true);
    Slot(4).SetLock(true);
    // The base cost is multiplied by one plus the locks of the preset in use: 1000 x (1 + 2) =
    // 3000.
    EXPECT_EQ(abilities.changeCost.Value(), 3000);

    // A lock of another preset recomputes the same cost.
    UserDataTest::WriteCounter costWrites(abilities.changeCost.ValueChanged);
    Slot(12).SetLock(true);
    // One raise is counted although the value stays 3000, so listeners of changeCost must expect
    // notifications without a change.
    EXPECT_EQ(costWrites.count(), 1);
    EXPECT_EQ(abilities.changeCost.Value(), 3000);

    // Preset 2 has one locked slot.
    abilities.ChangePreset(2);
    // Slot 12, locked above, now counts, while the locks on slots 1 and 4 no longer do: 1000 x (1
    // + 1).
    EXPECT_EQ(abilities.changeCost.Value(), 2000);
}

TEST_F(AbilityControllerTest, RerollsGoOnOnlyWhenAutomaticAndNothingHighCameOut) {
    struct Case {
        std::string what;
        bool isAuto;
        int lastRoll;  // the grade roll of the fifth slot
        bool goesOn;
    };
    const std::vector<Case> cases = {
        {"automatic, Heroic at best", true, kHeroicRoll, true},
        {"automatic, a Legendary", true, kLegendaryRoll, false},
        {"manual", false, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Slot 2 is locked in the middle of the preset, so the third group of draws must go to
        // slot 3.
        LoadSlots([](std::int32_t id, DbUserAbility& row) { row.IsLocked.Load(id == 2); });
        AbilityController abilities;
        hooks_.Take();
        // Four unlocked slots, each drawing option, grade and rune.
        ScriptedRandom random({0, 0, 0, 1, 0, 1, 0, kHeroicRoll, 2, 1, test.lastRoll, 2});
        // The script in groups of three gives slot 0 rune 0, slot 1 rune 1, slot 3 a Heroic with
        // rune 2, and slot 4 the case's own grade with rune 2.
        EXPECT_EQ(abilities.ChangeAbilityAndCheckContinue(test.isAuto), test.goesOn);
        // All twelve numbers are used up, four slots by three draws, so the locked slot took none.
        EXPECT_EQ(random.Left(), 0u);

        EXPECT_EQ(Slot(2).Option.Value(), StatType::None);  // locked
        EXPECT_EQ(Slot(3).OptionGrade, GradeType::Heroic);
        EXPECT_EQ(abilities.runeLevel.at(AbilityController::kRunes[0]).Value(), 1);
        EXPECT_EQ(abilities.runeLevel.at(AbilityController::kRunes[1]).Value(), 1);
        EXPECT_EQ(abilities.runeLevel.at(AbilityController::kRunes[2]).Value(), 2);
        // The save is tied to the end of a series: an automatic reroll that goes on skips it,
        // while a manual one or a Legendary result saves. Count has to be asked before Take
        // empties the list.
        EXPECT_EQ(hooks_.Count("Save CHANGE_ABILITY"), test.goesOn ? 0 : 1);
        // The slots' own re-applies come first; the runes, the quest and the save end it.
        const std::vector<std::string> calls = hooks_.Take();
        std::vector<std::string> expected = RuneApplies();
        expected.push_back("DoQuests ChangeAbility 1");
        if (!test.goesOn) expected.push_back("Save CHANGE_ABILITY");
        // Guards the iterator arithmetic below, which would step before the beginning if fewer
        // calls had been recorded than expected.
        ASSERT_GE(calls.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(calls.end() - static_cast<long>(expected.size()), calls.end()), expected);
    }
}

TEST_F(AbilityControllerTest, AllLockedRerollsNothingButStillCounts) {
    LoadSlots([](std::int32_t id, DbUserAbility& row) {
        row.IsLocked.Load(id < 5);
        row.Rune = id == 0 ? StatType::AbilityExpEarn : StatType::None;
    });
    AbilityController abilities;
    EXPECT_TRUE(abilities.IsAllLocked());
    hooks_.Take();
    ScriptedRandom random;
    EXPECT_TRUE(abilities.ChangeAbilityAndCheckContinue(true));
    // The script is empty and no range was asked for, so a fully locked preset never reaches the
    // random source. The reroll still reports that it goes on, since no unlocked slot holds a high
    // grade.
    EXPECT_TRUE(random.ranges.empty());
    std::vector<std::string> expected = RuneApplies();
    expected.push_back("DoQuests ChangeAbility 1");
    EXPECT_EQ(hooks_.Take(), expected);
    // Locking does not take a slot out of the rune count: slot 0 is locked and its rune still
    // gives level 1.
    EXPECT_EQ(abilities.RuneLevel(StatType::AbilityExpEarn), 1);
}

TEST_F(AbilityControllerTest, HighGradesCountOnlyWhenUnlocked) {
    struct Case {
        GradeType grade;
        bool locked, high;
    };
    for (const Case& test : std::vector<Case>{{GradeType::Heroic, false, false},
                                              {GradeType::Legendary, false, true},
                                              {GradeType::Mythic, false, true},
                                              {GradeType::Mythic, true, false}}) {
        SCOPED_TRACE(Utils::EnumToString(test.grade) + (test.locked ? " locked" : ""));
        LoadSlots([&test](std::int32_t id, DbUserAbility& row) {
            // The other slots stay Normal and unlocked, so the answer depends on slot 3 alone and
            // the preset is never fully locked.
            if (id != 3) return;
            row.OptionGrade = test.grade;
            row.IsLocked.Load(test.locked);
        });
        AbilityController abilities;
        EXPECT_EQ(abilities.HaveUnlockedHigh(), test.high);
        EXPECT_FALSE(abilities.IsAllLocked());
    }
}

TEST_F(AbilityControllerTest, ASwitchReappliesTheOldOptionsThenTheNewOnesThenTheRunes) {
    const std::vector<StatType> oldOptions = {StatType::AttackBonus, StatType::HpBonus, StatType::None,
                                              StatType::AttackBonus, StatType::HpBonus};
    LoadSlots([&oldOptions](std::int32_t id, DbUserAbility& row) {
        if (id < 5) {
            row.Option.Load(oldOptions[static_cast<std::size_t>(id)]);
            // Slots 0 and 1 share one rune for level 2, slot 2 carries another for level 1, and
            // the last two have none.
            row.Rune = id < 2 ? StatType::AbilityGoldEarn : id == 2 ? StatType::SkillAttackBonus : StatType::None;
        } else if (id / 5 == 1) {
            // Ids 5 to 9 alternate starting with the odd one: AttackBonus, HpBonus, AttackBonus,
            // HpBonus, AttackBonus. This is the second half of the expected list.
            row.Option.Load(id % 2 == 0 ? StatType::HpBonus : StatType::AttackBonus);
        }
    });
    AbilityController abilities;
    EXPECT_EQ(abilities.RuneLevel(StatType::AbilityGoldEarn), 2);
    EXPECT_EQ(abilities.RuneLevel(StatType::SkillAttackBonus), 1);
    EXPECT_EQ(abilities.RuneLevel(StatType::PotentialHpBonus), 0);
    hooks_.Take();

    abilities.ChangePreset(1);

    EXPECT_EQ(abilities.preset.Value(), 1);
    for (std::int32_t id = 0; id < 10; ++id) EXPECT_EQ(Slot(id).IsUsing.Value(), id >= 5) << id;
    // A slot without an option is still re-applied, as "Apply None", and repeated stats are not
    // merged, so ten slots give ten calls.
    std::vector<std::string> expected = {"Apply AttackBonus", "Apply HpBonus",     "Apply None",    "Apply AttackBonus",
                                         "Apply HpBonus",     "Apply AttackBonus", "Apply HpBonus", "Apply AttackBonus",
                                         "Apply HpBonus",     "Apply AttackBonus"};
    for (const std::string& rune : RuneApplies()) expected.push_back(rune);
    EXPECT_EQ(hooks_.Take(), expected);
    // Preset 1 has no runes, so the levels counted for preset 0 must drop back to 0.
    for (StatType rune : AbilityController::kRunes) EXPECT_EQ(abilities.RuneLevel(rune), 0);

    // 5 and -1 lie just outside the presets 0 to 4. Both are refused before the preset in use
    // changes.
    EXPECT_THROW(abilities.ChangePreset(5), std::out_of_range);
    EXPECT_THROW(abilities.ChangePreset(-1), std::out_of_range);
    EXPECT_EQ(abilities.preset.Value(), 1);
}

}  // namespace
