// The item contract as weapons, accessories and skills answer it, their awakening and material
// rows, growth costs and the skill's description.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "TableRowsSupport.h"
#include "data/DbAccessory.h"
#include "data/DbAwakeningMaterial.h"
#include "data/DbGrowthMaterial.h"
#include "data/DbItemAwakenings.h"
#include "data/DbSkill.h"
#include "data/DbWeapon.h"
#include "engine/Assets.h"
#include "engine/Preferences.h"
#include "engine/TestFolder.h"
#include "engine/localization/Localization.h"

namespace {

using namespace Data;
using DataTest::ErrorOf;
using DataTest::LoadRows;

// Fills the fields that weapons, accessories and skills have in common, with values derived from
// the id: item 1 gets name 410001 and resource "Item_1". Stats are left to the caller.
template <class Row>
Row Item(int id, GradeType grade, FullGradeType fullGrade) {
    Row row;
    row.Id = id;
    row.NameId = 410000 + id;
    row.Grade = grade;
    row.FullGrade = fullGrade;
    row.Resource = "Item_" + std::to_string(id);
    // The awakening row has the item's own id, while the material row is 1 for all items. Weapon 2
    // thus points at an awakening row that the fixture does not load, which gives the test its
    // missing row.
    row.Awakening = id;
    row.AwakeningMaterial = 1;
    // The first item has no predecessor and gets -1; item 2 gets 1. NextId is id + 1 even for the
    // last item, whether or not such a row exists.
    row.PrevId = id - 1 == 0 ? -1 : id - 1;
    row.NextId = id + 1;
    return row;
}

// Builds steps + 1 entries, because entry 0 stands for an item that has not been awakened. Seven
// steps give eight entries, with levels from 100 to 170 and stats from 0 to 35.
template <class Row>
Row Awakening(int id, int steps) {
    Row row;
    row.Id = id;
    for (int a = 0; a <= steps; ++a) {
        row.Levels.push_back(100 + 10 * a);
        row.Options.push_back(a == 0 ? StatType::None : StatType::AttackBonus);
        row.Stats.push_back(5 * a);
    }
    return row;
}

// The full grade is the first step of the grade: Rare is 2, and 2 x 5 is 10, which is Rare1.
// GrowthAttack is in tenths, so 15 adds 1.5 to the shown percentage per level.
DbSkill Skill(int id, GradeType grade, std::vector<std::string> actions) {
    DbSkill skill = Item<DbSkill>(id, grade, static_cast<FullGradeType>(static_cast<int>(grade) * 5));
    skill.SkillTarget = "Number:5:1";
    skill.ToDo = std::move(actions);
    skill.GrowthAttack = 15;
    skill.DescriptionId = 431000;
    return skill;
}

// Loads small tables that refer to one another by id. The numbers of weapons, accessories and
// skills differ (2, 1 and 3), so a count taken from the wrong table shows.
class EquipmentTables : public ::testing::Test {
protected:
    void SetUp() override {
        DbWeapon weapon = Item<DbWeapon>(1, GradeType::Normal, FullGradeType::Normal1);
        weapon.EquipAttack = 100;
        weapon.EquipGrowthAttack = 5;
        weapon.OwnAttack = 30;
        weapon.OwnGrowthAttack = 2;
        LoadRows(assets_, std::vector{weapon, Item<DbWeapon>(2, GradeType::Normal, FullGradeType::Normal2)});
        DbAccessory accessory = Item<DbAccessory>(1, GradeType::Magic, FullGradeType::Magic3);
        accessory.EquipHp = 200;
        accessory.EquipGrowthHp = 10;
        accessory.OwnHp = 60;
        accessory.OwnGrowthHp = 4;
        LoadRows(assets_, std::vector{accessory});
        // The actions are chosen for the description tests: skill 1 has its attack behind a Stun,
        // skill 2 has no attack, and skill 3 has only a DotAttack.
        LoadRows(assets_, std::vector{Skill(1, GradeType::Rare, {"Stun:1", "Attack:120"}),
                                      Skill(2, GradeType::Normal, {"Gather:1:2", "Push:2:0.1:0.2:1"}),
                                      Skill(3, GradeType::Rare, {"DotAttack:40:0.5:3"})});
        // Skills get five steps and the other kinds seven, so that the highest awakening differs
        // between them.
        LoadRows(assets_, std::vector{Awakening<DbWeaponAwakening>(1, 7)});
        LoadRows(assets_, std::vector{Awakening<DbAccessoryAwakening>(1, 7)});
        LoadRows(assets_, std::vector{Awakening<DbSkillAwakening>(1, 5)});
        DbAwakeningMaterial material;
        material.Id = 1;
        material.EquipmentCounts = {1, 2, 3};
        material.Stones = {10, 20, 30};
        LoadRows(assets_, std::vector{material});
        DbGrowthMaterial growth;
        growth.Id = 1;
        // One price for each of the 35 full grades, with the enumeration value as index: Normal1
        // costs 1000 and Mythic5 1034.
        for (int grade = 0; grade < 35; ++grade) growth.Stones.push_back(1000 + grade);
        LoadRows(assets_, std::vector{growth});
    }

    DataTest::AssetFolder assets_;
};

// A value, or the message that asking throws.
struct Stat {
    std::optional<int> value;
    std::string error;
};

// What an item is expected to answer through the shared interface. A missing ownStatType, or a
// Stat without a value, means that asking throws.
struct ItemContract {
    std::string kind;
    const IDbEquipment* item;
    EquipmentType type;
    FullGradeType fullGrade;
    int equipStat;
    StatType equipStatType;
    int equipGrowthStat;
    std::optional<StatType> ownStatType;
    Stat ownStat;
    Stat ownGrowthStat;
    int count;
    int maxAwakening;
    std::string awakeningDescriptionError;
};

// A successful call runs a second time to fetch its value, so the call must not change anything.
template <class Call>
Stat Ask(Call call) {
    const std::string error = ErrorOf(call);
    return error.empty() ? Stat{call(), ""} : Stat{std::nullopt, error};
}

TEST_F(EquipmentTables, EachItemKindAnswersTheContract) {
    const std::string nd = " is not defined value";
    const std::vector<ItemContract> cases = {
        {"weapon",
         DbWeapon::Get(1),
         EquipmentType::Weapon,
         FullGradeType::Normal1,
         100,
         StatType::AttackBonus,
         5,
         StatType::AttackBonus,
         {30, ""},
         {2, ""},
         2,
         7,
         "Description of Weapon Awakening" + nd},
        {"accessory",
         DbAccessory::Get(1),
         EquipmentType::Accessory,
         FullGradeType::Magic3,
         200,
         StatType::HpBonus,
         10,
         StatType::HpBonus,
         {60, ""},
         {4, ""},
         1,
         7,
         "Description of Accessory Awakening" + nd},
        {"skill",
         DbSkill::Get(1),
         EquipmentType::Skill,
         FullGradeType::Rare1,
         0,
         StatType::None,
         0,
         std::nullopt,
         {std::nullopt, "OwnStat of Skill" + nd},
         {std::nullopt, "OwnGrowthStat of Skill" + nd},
         3,
         5,
         "Description of Skill Awakening" + nd},
    };
    for (const ItemContract& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_NE(c.item, nullptr);
        // From here on the item is seen only through the interface, so the same checks serve the
        // three row types.
        const IDbEquipment& item = *c.item;
        EXPECT_EQ(item.GetEquipmentType(), c.type);
        EXPECT_EQ(item.GetId(), 1);
        EXPECT_EQ(item.GetNameId(), 410001);
        EXPECT_EQ(item.GetFullGrade(), c.fullGrade);
        EXPECT_EQ(item.GetEquipStat(), c.equipStat);
        EXPECT_EQ(item.GetEquipStatType(), c.equipStatType);
        EXPECT_EQ(item.GetEquipGrowthStat(), c.equipGrowthStat);
        if (c.ownStatType) {
            EXPECT_EQ(item.GetOwnStatType(), *c.ownStatType);
        } else {
            EXPECT_EQ(ErrorOf([&] { item.GetOwnStatType(); }), "OwnStat of Skill" + nd);
        }
        const Stat own = Ask([&] { return item.GetOwnStat(); });
        EXPECT_EQ(own.value, c.ownStat.value);
        EXPECT_EQ(own.error, c.ownStat.error);
        const Stat ownGrowth = Ask([&] { return item.GetOwnGrowthStat(); });
        EXPECT_EQ(ownGrowth.value, c.ownGrowthStat.value);
        EXPECT_EQ(ownGrowth.error, c.ownGrowthStat.error);
        EXPECT_EQ(item.GetResource(), "Item_1");
        // The number of rows in the item's own table, not a property of this row.
        EXPECT_EQ(item.GetCount(), c.count);
        EXPECT_EQ(item.GetPrev(), -1);
        EXPECT_EQ(item.GetNext(), 2);
        ASSERT_NE(item.GetAwakeningMaterial(), nullptr);
        EXPECT_EQ(item.GetAwakeningMaterial()->GetStone(1), 10);
        const IDbEquipmentAwakening* awakening = item.GetAwakening();
        ASSERT_NE(awakening, nullptr);
        // The highest awakening is one less than the number of entries: eight entries give 7.
        EXPECT_EQ(awakening->GetMaxAwakening(), c.maxAwakening);
        EXPECT_EQ(ErrorOf([&] { awakening->GetDescription(); }), c.awakeningDescriptionError);
        // Weapons and accessories answer with an empty text. A skill's description needs a
        // localization, which this fixture does not set up, so it has tests of its own.
        if (c.type != EquipmentType::Skill) {
            EXPECT_EQ(item.GetOwnDescription(3, true), "");
        }
    }
    // A missing awakening row is none.
    EXPECT_EQ(DbWeapon::Get(2)->GetAwakening(), nullptr);
}

// The awakening count is the index itself, from 0 up to the maximum: level 7 reads 100 + 10 x 7 =
// 170. An index outside the list throws a message with the list's name and size.
TEST_F(EquipmentTables, AwakeningRowsAreReadByAwakeningCount) {
    const IDbEquipmentAwakening& weapon = *DbWeapon::Get(1)->GetAwakening();
    EXPECT_EQ(weapon.GetLevel(0), 100);
    EXPECT_EQ(weapon.GetLevel(7), 170);
    EXPECT_EQ(weapon.GetOption(1), StatType::AttackBonus);
    EXPECT_EQ(weapon.GetStat(3), 15);
    EXPECT_EQ(ErrorOf([&] { weapon.GetLevel(8); }), "Levels has no entry 8 (it has 8)");
    EXPECT_EQ(ErrorOf([&] { weapon.GetStat(-1); }), "Stats has no entry -1 (it has 8)");
    EXPECT_EQ(DbSkill::Get(1)->AwakeningMeta()->GetUpgradeValue(2), 10);
}

// Materials begin with the first awakening, so the argument is lowered by one: GetStone(2) reads
// entry 1, which is 20. The error shows the lowered index, so asking for 0 reports -1 and asking
// for 4 reports 3. Growth prices are not shifted.
TEST_F(EquipmentTables, MaterialsAreIndexedFromTheFirstAwakening) {
    const IDbAwakeningMaterial& material = *DbAwakeningMaterial::Get(1);
    EXPECT_EQ(material.GetEquipment(1), 1);
    EXPECT_EQ(material.GetEquipment(3), 3);
    EXPECT_EQ(material.GetStone(2), 20);
    EXPECT_EQ(ErrorOf([&] { material.GetStone(0); }), "Stones has no entry -1 (it has 3)");
    EXPECT_EQ(ErrorOf([&] { material.GetEquipment(4); }), "EquipmentCounts has no entry 3 (it has 3)");
    const DbGrowthMaterial& growth = *DbGrowthMaterial::Get(1);
    EXPECT_EQ(growth.Get(FullGradeType::Normal1), 1000);
    EXPECT_EQ(growth.Get(FullGradeType::Mythic5), 1034);
}

TEST_F(EquipmentTables, SkillsAreGroupedByGradeInTableOrder) {
    ASSERT_EQ(DbSkill::GradeToSkills[GradeType::Rare].size(), 2u);
    EXPECT_EQ(DbSkill::GradeToSkills[GradeType::Rare][0]->Id, 1);
    EXPECT_EQ(DbSkill::GradeToSkills[GradeType::Rare][1]->Id, 3);
    EXPECT_EQ(DbSkill::GradeToSkills[GradeType::Normal].size(), 1u);
    // Asked with contains, because operator[] on a standard map would add an empty entry for the
    // grade.
    EXPECT_FALSE(DbSkill::GradeToSkills.contains(GradeType::Mythic));
    EXPECT_EQ(DbSkill::Get(1)->Target.targetCount, 1);
    EXPECT_EQ(DbSkill::Get(1)->ToDos.size(), 2u);
    EXPECT_EQ(DbSkill::Get(1)->ToDo.size(), 2u);  // the texts stay
}

class SkillDescription : public EquipmentTables {
protected:
    void SetUp() override {
        // The override replaces the base version, so the tables have to be loaded by calling it.
        EquipmentTables::SetUp();
        strings_.Write("en/Strings.tsv", "431000\tDeals {0}% damage\n");
        // The store is in place before the localization is built and is taken away only after that
        // is gone.
        engine::PlayerPrefs::SetStore(&preferences_);
        localization_ = std::make_unique<engine::Localization>(strings_.path());
    }
    void TearDown() override {
        // The localization goes first, while its store is still set. PlayerPrefs then has to let
        // go of the pointer, because the store is a member and ends with the fixture.
        localization_.reset();
        engine::PlayerPrefs::SetStore(nullptr);
    }

    engine::test::TestFolder strings_;
    engine::MemoryPreferenceStore preferences_;
    std::unique_ptr<engine::Localization> localization_;
};

struct DescriptionCase {
    int skill;
    int level;
    bool isIncreasing;
    std::string text;
};

TEST_F(SkillDescription, ShowsTheFirstAttackAndTheGrowthBonus) {
    // The text shows the first attack's percentage plus 15 x (level - 1) x 0.1. Level 8 of skill 3
    // gives 15 x 7 x 0.1 = 10.5. When increasing, the next level's bonus follows in colour, so
    // level 2 shows 1.5 and then 3. Level 0 shows the same as level 1, so the bonus does not drop
    // below zero.
    const std::vector<DescriptionCase> cases = {
        {1, 1, false, "Deals 120+0% damage"},  // the Stun before it has no attack
        {1, 0, false, "Deals 120+0% damage"},
        {1, 3, false, "Deals 120+3% damage"},  // 15 x 2 x 0.1
        {1, 2, true, "Deals 120+1.5<color=#FFD53B> > 3</color>% damage"},
        {1, 1, true, "Deals 120+0<color=#FFD53B> > 1.5</color>% damage"},
        {3, 8, false, "Deals 40+10.5% damage"},
        {2, 5, true, ""},  // only Gather and Push
    };
    for (const DescriptionCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.skill) + " at " + std::to_string(c.level));
        EXPECT_EQ(DbSkill::Get(c.skill)->GetOwnDescription(c.level, c.isIncreasing), c.text);
    }
}

}  // namespace

namespace {

// The digits after the decimal separator of a number that starts at `at`.
std::size_t DecimalsAt(const std::string& text, std::size_t at, char separator) {
    // The scan takes digits and separators and stops at anything else. The cast to unsigned char
    // matters because std::isdigit is undefined for negative values, which bytes of non-ASCII text
    // can have.
    std::size_t end = at;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == separator)) ++end;
    const std::string number = text.substr(at, end - at);
    const std::size_t point = number.find(separator);
    // For "10.5" the separator is at 2 and the size is 4, so 4 - 2 - 1 gives one decimal. A number
    // without a separator has none.
    return point == std::string::npos ? 0 : number.size() - point - 1;
}

// Single-precision growth once printed noise such as "150+3.6000001": the shipped skills' numbers
// have at most the decimals of their growth per level (tenths), in the player's number format.
TEST(ShippedSkillDescriptions, ShowNoMoreDecimalsThanTheGrowthValue) {
    engine::Assets::SetRoot(IDLE_ASSET_DIR);
    DbSkill().Load();
    // With an empty table the loops below would check nothing and the test would pass.
    ASSERT_GT(DbSkill::Count(), 0);
    engine::test::TestFolder strings;
    std::string table;
    // Each description is reduced to its placeholder, so the text consists of the inserted part
    // alone and no wording can contain the characters searched for.
    DbSkill::ForEach([&](const DbSkill& skill) { table += std::to_string(skill.DescriptionId) + "\t{0}\n"; });
    strings.Write("en/Strings.tsv", table);
    strings.Write("de/Strings.tsv", table);
    engine::MemoryPreferenceStore preferences;
    engine::PlayerPrefs::SetStore(&preferences);
    {
        // The inner block ends the localization before its preference store is taken away.
        engine::Localization localization(strings.path());
        // The same table serves both languages, so only the number format differs: the separator
        // of one is the character that must not appear in the other.
        for (const auto& [locale, separator, other] : {std::tuple{"en", '.', ','}, std::tuple{"de", ',', '.'}}) {
            localization.SetLocale(locale);
            DbSkill::ForEach([&](const DbSkill& skill) {
                // Growth is in tenths, so 20 adds 2 per level and allows no decimals, while 15
                // adds 1.5 and allows one.
                const std::size_t allowed = skill.GrowthAttack % 10 == 0 ? 0 : 1;
                for (int level = 1; level <= 300; ++level) {
                    const std::string text = skill.GetOwnDescription(level, true);
                    // A skill without an attack has an empty description and nothing to measure.
                    if (text.empty()) continue;
                    const std::size_t plus = text.find('+');
                    const std::size_t next = text.find("> ");
                    ASSERT_NE(plus, std::string::npos) << text;
                    ASSERT_NE(next, std::string::npos) << text;
                    EXPECT_LE(DecimalsAt(text, plus + 1, separator), allowed) << skill.Id << " " << text;
                    EXPECT_LE(DecimalsAt(text, next + 2, separator), allowed) << skill.Id << " " << text;
                    EXPECT_EQ(text.find(other, plus), std::string::npos) << locale << " " << text;
                    // Leaves only the lambda, so ForEach still visits the remaining skills. The
                    // failure stays recorded, so those stop after the first text they check, which
                    // keeps the output short.
                    if (::testing::Test::HasFailure()) return;
                }
            });
        }
    }
    // The store is a local variable, so the pointer has to be cleared before the function ends.
    engine::PlayerPrefs::SetStore(nullptr);
}

}  // namespace
