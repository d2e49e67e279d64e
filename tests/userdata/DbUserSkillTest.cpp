// Skills: the damage bonus, the lower awakening limit and the operations skills refuse.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EquipmentTestSupport.h"
#include "data/DbAwakeningMaterial.h"
#include "data/DbGrowthMaterial.h"
#include "data/DbItemAwakenings.h"
#include "data/DbSkill.h"
#include "userdata/DbUserSkill.h"

namespace {

using namespace Data;
using DataTest::ErrorOf;
using DataTest::LoadRows;
using EquipmentTest::HookRecorder;

// Skills 1 and 2 (GrowthAttack 20). Awakenings 1 and 3 raise the skill's own attack by 50 and 70.
class DbUserSkillTest : public ::testing::Test {
protected:
    // The six ladder entries are indexed by awakening, so 0 is the unawakened state and 5 the last
    // step. Only entries 1 and 3 carry SpecificSkillAttackBonus. Entry 2, SkillAttackBonus 60, is
    // there to show that a different option stays out of the skill's own bonus.
    void SetUp() override {
        std::vector<DbSkill> skills;
        for (std::int32_t id : {1, 2}) {
            DbSkill row;
            row.Id = id;
            row.FullGrade = FullGradeType::Rare3;
            row.Grade = GradeType::Rare;
            row.GrowthAttack = 20;
            row.Awakening = 1;
            row.AwakeningMaterial = 1;
            row.SkillTarget = "Number:3:1";
            row.ToDo = {"Attack:120"};
            // The two skills form a chain in which -1 marks the missing neighbour at either end.
            row.PrevId = id == 1 ? -1 : 1;
            row.NextId = id == 1 ? 2 : -1;
            skills.push_back(row);
        }
        LoadRows(folder_, skills);
        DbSkillAwakening awakening;
        awakening.Id = 1;
        awakening.Levels = {10, 20, 30, 40, 50, 60};
        awakening.Options = {StatType::None,
                             StatType::SpecificSkillAttackBonus,
                             StatType::SkillAttackBonus,
                             StatType::SpecificSkillAttackBonus,
                             StatType::Attack,
                             StatType::Hp};
        awakening.Stats = {0, 50, 60, 70, 80, 90};
        LoadRows(folder_, std::vector{awakening});
        DbAwakeningMaterial material;
        material.Id = 1;
        material.EquipmentCounts = {1, 2, 3, 4, 5};
        material.Stones = {10, 20, 30, 40, 50};
        LoadRows(folder_, std::vector{material});
        DbGrowthMaterial growth;
        growth.Id = 1;
        // One growth row makes level 1 the last level, and the same price in all 35 columns keeps
        // the grade from affecting the result.
        growth.Stones.assign(35, 7);
        LoadRows(folder_, std::vector{growth});
    }

    // Loads the whole table anew and returns skill 1, so use the reference only until the next
    // call. Skill 2 stays at awakening 2 and growth 1, which the awakening quest total relies on.
    static DbUserSkill& Skill(std::int32_t count, std::int32_t awakening, std::int32_t growth) {
        DbUserSkill::Rows rows;
        rows.push_back(std::make_unique<DbUserSkill>(1, count, awakening, growth));
        rows.push_back(std::make_unique<DbUserSkill>(2, 0, 2, 1));
        DbUserSkill{}.Set(std::move(rows));
        return *DbUserSkill::Get(1);
    }

    DataTest::AssetFolder folder_;
    HookRecorder hooks_;
};

// Growth 3 at awakening 3 gives 3 * 20 + 50 + 70 = 180. At awakening 2 the total is 110, because
// entry 2 adds nothing.
TEST_F(DbUserSkillTest, BonusIsGrowthPlusTheSkillsOwnAwakenings) {
    struct Case {
        std::int32_t growth, awakening, bonus;
    };
    for (const Case& test : std::vector<Case>{{0, 0, 0}, {3, 0, 60}, {3, 2, 110}, {3, 3, 180}, {5, 5, 220}}) {
        SCOPED_TRACE("growth " + std::to_string(test.growth) + ", awakening " + std::to_string(test.awakening));
        EXPECT_EQ(Skill(0, test.awakening, test.growth).Bonus, test.bonus);
    }
}

// Growth goes from 2 to 3, so the bonus is 3 * 20 + 50 = 110. The record holds the quest call
// alone: growing a skill applies no stat.
TEST_F(DbUserSkillTest, GrowthRaisesTheBonusAndCountsTheQuestWithoutAStat) {
    DbUserSkill& skill = Skill(0, 1, 2);
    skill.GrowthIt();
    EXPECT_EQ(skill.Growth.Value(), 3);
    EXPECT_EQ(skill.Bonus, 110);
    EXPECT_EQ(hooks_.Take(), std::vector<std::string>{"DoQuests SkillGrowth 1"});
}

// Reaching awakening 3 costs 3 of the 5 copies. The quest is set to the sum over both skills, 3 +
// 2 = 5, rather than to this skill's level.
TEST_F(DbUserSkillTest, AwakeningRaisesTheBonusBeforeApplyingTheStat) {
    DbUserSkill& skill = Skill(5, 2, 4);
    ASSERT_TRUE(skill.CanAwakening());
    skill.AwakeningIt();
    EXPECT_EQ(skill.Count.Value(), 2);
    EXPECT_EQ(skill.Bonus, 80 + 50 + 70);
    EXPECT_EQ(hooks_.Take(),
              (std::vector<std::string>{"Apply SpecificSkillAttackBonus", "SetQuest CheckSkillAwakening 5"}));
}

// With 100 copies the price is out of play, so the answers at 4 and 5 depend on the ladder's end
// alone.
TEST_F(DbUserSkillTest, FiveIsTheLastAwakening) {
    EXPECT_TRUE(Skill(100, 5, 1).IsMaxAwakening());
    EXPECT_FALSE(Skill(100, 5, 1).CanAwakening());
    EXPECT_FALSE(Skill(100, 4, 1).IsMaxAwakening());
    EXPECT_TRUE(Skill(100, 4, 1).CanAwakening());
}

// Skill 1 has 50 copies and a next skill, so neither a shortage nor a missing target explains the
// refusal. Both calls throw before any copies move.
TEST_F(DbUserSkillTest, SkillsAreNeitherMergedNorSpentIntoWisdom) {
    DbUserSkill& skill = Skill(50, 0, 1);
    EXPECT_FALSE(skill.CanMerge(1));
    EXPECT_EQ(ErrorOf([&] { skill.MergeIt(1); }), "Skill cannot be merged");
    EXPECT_EQ(ErrorOf([&] { skill.AddToWisdom(1); }), "Skill can not be added to the wisdom.");
    EXPECT_EQ(skill.Count.Value(), 50);
    EXPECT_EQ(DbUserSkill::Get(2)->Count.Value(), 0);
}

// Unlike weapons and accessories, a skill whose count rises from 0 to 1 stays at growth 0, is not
// owned and calls no rule.
TEST_F(DbUserSkillTest, TheFirstCopyIsLeftToTheSkillRules) {
    DbUserSkill& skill = Skill(0, 0, 0);
    skill.Count.SetValue(1);
    EXPECT_FALSE(skill.Have.Value());
    EXPECT_EQ(skill.Growth.Value(), 0);
    EXPECT_TRUE(hooks_.Take().empty());
}

TEST_F(DbUserSkillTest, GrowthCostsComeFromTheSharedGrowthTable) {
    DbUserSkill& skill = Skill(0, 0, 0);
    EXPECT_EQ(skill.GetGrowthStoneCount(), 7);
    EXPECT_FALSE(skill.IsMaxGrowth(false));
    // Skill 1 is the previous one but has growth 0, so it does not count as owned. This has to be
    // checked before the next line reloads the table with skill 1 at growth 1.
    EXPECT_EQ(DbUserSkill::Get(2)->PrevHave(), nullptr);
    EXPECT_TRUE(Skill(0, 0, 1).IsMaxGrowth(false));
}

}  // namespace

namespace {

// The bonus is growth * 20, and 107374183 * 20 = 2147483660 exceeds the int limit of 2147483647.
// Loading has to report that instead of storing a wrapped value, and the negative case mirrors it.
TEST_F(DbUserSkillTest, ASavedValueOutOfRangeNamesTheRowAndColumn) {
    const struct {
        std::int32_t awakening;
        std::int32_t growth;
        const char* error;
    } cases[] = {
        {6, 1, "the saved row of DbSkill 1: Awakening 6 is outside 0 to 5"},
        {-1, 1, "the saved row of DbSkill 1: Awakening -1 is outside 0 to 5"},
        {0, 107374183, "the saved row of DbSkill 1: Growth 107374183 gives the bonus 2147483660, beyond the int range"},
        {0, -107374183, "the saved row of DbSkill 1: Growth -107374183 gives the bonus -2147483660, beyond the int range"},
    };
    for (const auto& c : cases) {
        try {
            Skill(1, c.awakening, c.growth);
            ADD_FAILURE() << c.error;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
    // The largest growth that fits still sets its bonus.
    EXPECT_EQ(Skill(1, 0, 107374182).Bonus, 2147483640);
}

}  // namespace
