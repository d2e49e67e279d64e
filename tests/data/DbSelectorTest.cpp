// The table selector over the shipped tables: which table answers each member, and which members
// each lookup refuses.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TableRowsSupport.h"
#include "data/DbAccessory.h"
#include "data/DbDungeonLevels.h"
#include "data/DbDungeonRewards.h"
#include "data/DbLevelPass.h"
#include "data/DbPet.h"
#include "data/DbPetDungeonReward.h"
#include "data/DbPromotionDungeon.h"
#include "data/DbSelector.h"
#include "data/DbSkill.h"
#include "data/DbSoulPass.h"
#include "data/DbStagePass.h"
#include "data/DbStatLevels.h"
#include "data/DbSummonProbabilities.h"
#include "data/DbTrainingGroundLevel.h"
#include "data/DbWeapon.h"
#include "data/DbWisdomCollection.h"
#include "data/ICollectionChecker.h"
#include "data/NotDefinedExceptions.h"
#include "data/TableLoad.h"
#include "engine/Assets.h"

namespace {

using namespace Data;
using DataTest::ErrorOf;

// Loads the tables once for all tests of this fixture, which then share the same rows and must
// leave them unchanged. The hook tests further down do without the fixture because they read no
// table rows.
class Selector : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The root has to be set first, because the load that follows looks for its assets there.
        engine::Assets::SetRoot(IDLE_ASSET_DIR);
        LoadDesignTables();
    }
};

// What a lookup gives for a member: the row of the expected table, or the exception's message.
struct Answer {
    // An untyped address lets rows of unrelated interfaces share one struct. Addresses compare
    // reliably only if both sides were converted to the same interface beforehand.
    const void* row = nullptr;
    std::string error;
};

template <class Call>
Answer Ask(Call call) {
    // The row is assigned inside the guarded call. If the lookup throws, the assignment does not
    // happen: row stays null and error holds the message. An empty error means that the lookup
    // returned, possibly with null.
    Answer answer;
    answer.error = ErrorOf([&] { answer.row = call(); });
    return answer;
}

Answer Row(const void* row) { return {row, ""}; }
template <class E>
Answer Refused(E member) {
    // Takes the text from the function that builds the message, so these expectations follow a
    // change of wording.
    return {nullptr, Exceptions::NotDefinedMessage(member)};
}

// Levels and rewards are expected separately because a field can have the first without the
// second.
struct FieldCase {
    FieldType field;
    Answer stage;
    Answer reward;
};

TEST_F(Selector, MapsEachFieldToItsLevelAndRewardTables) {
    // The cast has to come before the pointer turns into an untyped one. With several base classes
    // an interface can sit at another address than the row itself, and the selector hands out
    // interface pointers, so uncast rows could compare unequal although the right table answered.
    const auto level = [](auto* row) { return Row(static_cast<const IDbStage*>(row)); };
    const auto reward = [](auto* row) { return Row(static_cast<IDbDungeonReward*>(row)); };
    // Row 1 represents its table: rows of different tables have different addresses, so an equal
    // pointer proves that the right table was asked. Promotion, the training and unlimited grounds
    // and the raid have levels but refuse rewards, Stage refuses both, and 42 is refused like a
    // field without tables.
    const std::vector<FieldCase> cases = {
        {FieldType::Stage, Refused(FieldType::Stage), Refused(FieldType::Stage)},
        {FieldType::Awakening, level(DbAwakeningDungeonLevel::Get(1)), reward(DbAwakeningDungeonReward::Get(1))},
        {FieldType::SkillGrowth, level(DbSkillGrowthDungeonLevel::Get(1)), reward(DbSkillGrowthDungeonReward::Get(1))},
        {FieldType::Promotion, level(DbPromotionDungeon::Get(1)), Refused(FieldType::Promotion)},
        {FieldType::Pet, level(DbPetDungeonLevel::Get(1)), reward(DbPetDungeonReward::Get(1))},
        {FieldType::WeaponGrowth, level(DbWeaponGrowthDungeonLevel::Get(1)), reward(DbWeaponGrowthDungeonReward::Get(1))},
        {FieldType::AccessoryGrowth, level(DbAccessoryGrowthDungeonLevel::Get(1)), reward(DbAccessoryGrowthDungeonReward::Get(1))},
        {FieldType::TrainingDungeon, level(DbTrainingGroundLevel::Get(1)), Refused(FieldType::TrainingDungeon)},
        {FieldType::UnlimitedDungeon, level(DbUnlimitedGroundLevel::Get(1)), Refused(FieldType::UnlimitedDungeon)},
        {FieldType::RaidDungeon, level(DbGuildDungeonLevel::Get(1)), Refused(FieldType::RaidDungeon)},
        {static_cast<FieldType>(42), Refused(static_cast<FieldType>(42)), Refused(static_cast<FieldType>(42))},
    };
    for (const FieldCase& c : cases) {
        const Answer stage = Ask([&] { return DbSelector::GetStage(c.field, 1); });
        EXPECT_EQ(stage.row, c.stage.row) << Utils::EnumToString(c.field);
        EXPECT_EQ(stage.error, c.stage.error) << Utils::EnumToString(c.field);
        // Two null pointers are equal as well, so without this check an expected row that does not
        // exist would go unnoticed.
        if (c.stage.error.empty()) {
            EXPECT_NE(stage.row, nullptr) << Utils::EnumToString(c.field);
        }
        const Answer rewards = Ask([&] { return DbSelector::GetReward(c.field, 1); });
        EXPECT_EQ(rewards.row, c.reward.row) << Utils::EnumToString(c.field);
        EXPECT_EQ(rewards.error, c.reward.error) << Utils::EnumToString(c.field);
    }
    // An unknown level of a known field is no refusal: the lookup returns null, and callers have
    // to check for it.
    EXPECT_EQ(DbSelector::GetStage(FieldType::Awakening, 999999), nullptr);
}

// The training ground is refused here although GetStage finds its levels, so being served by one
// lookup says nothing about another.
TEST_F(Selector, CountsTheLevelsOfEveryDungeonButTheTrainingGround) {
    EXPECT_EQ(DbSelector::GetMaxStage(FieldType::Awakening), DbAwakeningDungeonLevel::Count());
    EXPECT_EQ(DbSelector::GetMaxStage(FieldType::Promotion), DbPromotionDungeon::Count());
    EXPECT_EQ(DbSelector::GetMaxStage(FieldType::RaidDungeon), DbGuildDungeonLevel::Count());
    EXPECT_EQ(DbSelector::GetMaxStage(FieldType::Pet), DbPetDungeonLevel::Count());
    EXPECT_EQ(ErrorOf([] { DbSelector::GetMaxStage(FieldType::TrainingDungeon); }),
              Exceptions::NotDefinedMessage(FieldType::TrainingDungeon));
    EXPECT_EQ(ErrorOf([] { DbSelector::GetMaxStage(FieldType::Stage); }), Exceptions::NotDefinedMessage(FieldType::Stage));
}

TEST_F(Selector, MapsEachGoldStatToItsCurve) {
    // The pair's type converts each row to the interface when the table is built, so the
    // comparison below is between pointers of one type.
    const std::vector<std::pair<StatType, const IDbCharacterStat*>> cases = {
        {StatType::Attack, DbAttackLevel::Get(1)},
        {StatType::Hp, DbHpLevel::Get(1)},
        {StatType::CriticalProbability, DbCriticalProbabilityLevel::Get(1)},
        {StatType::CriticalAttackBonus, DbCriticalAttackBonusLevel::Get(1)},
        {StatType::BossAttackBonus, DbBossAttackBonusLevel::Get(1)},
        {StatType::AttackBonus, DbAttackBonusLevel::Get(1)},
        {StatType::HpBonus, DbHpBonusLevel::Get(1)},
    };
    for (const auto& [stat, row] : cases) {
        EXPECT_NE(row, nullptr);
        EXPECT_EQ(DbSelector::GetCharacterStat(stat, 1), row) << Utils::EnumToString(stat);
    }
    // This refusal names the level asked for as well as the stat, unlike the refusals whose
    // message is built from the member alone.
    EXPECT_EQ(ErrorOf([] { DbSelector::GetCharacterStat(StatType::FinalAttackBonus, 3); }),
              "FinalAttackBonus의 레벨3는 정의되지 않았습니다.");
}

// An item kind and the currency that must lead to the same table, with a sample row that supplies
// the id and the grade to ask for.
struct ItemCase {
    EquipmentType kind;
    CurrencyType currency;
    const IDbEquipment* first;
};

TEST_F(Selector, MapsEachItemKindAndCurrencyToItsItemTable) {
    // The skill sample comes from the table's own grade map, so the test does not depend on a
    // skill with Id 1. The map and its first list must not be empty, since both are read without a
    // check.
    const std::vector<ItemCase> cases = {
        {EquipmentType::Weapon, CurrencyType::Weapon, DbWeapon::Get(1)},
        {EquipmentType::Accessory, CurrencyType::Accessory, DbAccessory::Get(1)},
        {EquipmentType::Skill, CurrencyType::Skill, DbSkill::Get(DbSkill::GradeToSkills.begin()->second.front()->Id)},
        {EquipmentType::Pet, CurrencyType::Pet, DbPet::Get(1)},
    };
    for (const ItemCase& c : cases) {
        // Ends the test here, because the lines below read the id and the grade through this
        // pointer.
        ASSERT_NE(c.first, nullptr);
        EXPECT_EQ(DbSelector::GetEquipment(c.kind, c.first->GetId()), c.first);
        EXPECT_EQ(DbSelector::GetEquipment(c.currency, c.first->GetId()), c.first);
        EXPECT_EQ(DbSelector::GetEquipment(c.kind, -5), nullptr);
        // The checks in the visitor run only for visited items, so an empty walk would pass
        // without this count.
        int seen = 0;
        DbSelector::ForEachEquipments(c.kind, c.first->GetGrade(), [&](const IDbEquipment& item) {
            EXPECT_EQ(item.GetGrade(), c.first->GetGrade());
            EXPECT_EQ(item.GetEquipmentType(), c.kind);
            ++seen;
        });
        EXPECT_GT(seen, 0);
    }
    // Necklace is a real currency that has no items in this lookup; it is refused in the same way
    // as a value without a table.
    EXPECT_EQ(ErrorOf([] { DbSelector::GetEquipment(CurrencyType::Necklace, 1); }),
              Exceptions::NotDefinedMessage(CurrencyType::Necklace));
    EXPECT_EQ(ErrorOf([] { DbSelector::GetEquipment(static_cast<EquipmentType>(8), 1); }),
              Exceptions::NotDefinedMessage(static_cast<EquipmentType>(8)));
}

// Several items can share a full grade, and the answer has to be the first in table order, as the
// predicate lookup on the weapon table gives it. Skills and pets can be found by id but are
// refused here.
TEST_F(Selector, FindsTheFirstItemOfAFullGradeForWeaponsAndAccessoriesOnly) {
    const IDbEquipment* weapon = DbSelector::GetEquipment(CurrencyType::Weapon, FullGradeType::Rare3);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->GetFullGrade(), FullGradeType::Rare3);
    EXPECT_EQ(weapon, DbWeapon::Get([](const DbWeapon& row) { return row.FullGrade == FullGradeType::Rare3; }));
    EXPECT_EQ(DbSelector::GetEquipment(CurrencyType::Accessory, FullGradeType::Mythic5)->GetFullGrade(), FullGradeType::Mythic5);
    for (CurrencyType refused : {CurrencyType::Skill, CurrencyType::Pet, CurrencyType::Gold}) {
        EXPECT_EQ(ErrorOf([&] { DbSelector::GetEquipment(refused, FullGradeType::Normal1); }),
                  Exceptions::NotDefinedMessage(refused));
    }
}

// Skills and necklaces have tables of their own. Weapons, accessories and even the undefined value
// 77 get the shared grade odds, so a new summon kind would receive those without any error until
// it is given its own case.
TEST_F(Selector, MapsSummonsToTheirOddsAndNeverRefuses) {
    const IDbSummonProbability* grades = DbSummonGradeProbability::Get(1);
    ASSERT_NE(grades, nullptr);
    EXPECT_EQ(DbSelector::GetSummonProbability(SummonType::Weapon, 1), grades);
    EXPECT_EQ(DbSelector::GetSummonProbability(SummonType::Accessory, 1), grades);
    EXPECT_EQ(DbSelector::GetSummonProbability(static_cast<SummonType>(77), 1), grades);
    EXPECT_EQ(DbSelector::GetSummonProbability(SummonType::Skill, 1), DbSummonSkillProbability::Get(1));
    EXPECT_EQ(DbSelector::GetSummonProbability(SummonType::Necklace, 1), DbSummonNecklaceProbability::Get(1));

    // Only the address of this object is compared; its odds are not read.
    class RelicOdds : public IDbSummonProbability {
    public:
        std::int32_t GetPr(std::int32_t) const override { return 1; }
    } relic;
    {
        // The installation lasts for this block, and the refusal checked after it depends on that.
        // The object is declared outside, so it outlives its installation. The level 12345 shows
        // that the object is handed out as it is, without looking up a row.
        const Utils::SeamInstall installed(DbSelector::RelicSummonProbability(), relic);
        EXPECT_EQ(DbSelector::GetSummonProbability(SummonType::Relic, 12345), &relic);
    }
    EXPECT_EQ(ErrorOf([] { DbSelector::GetSummonProbability(SummonType::Relic, 1); }),
              "DbSelector::RelicSummonProbability is not installed");
}

// The last two members belong together: the first id that the ladder must report for that tier.
struct PassCase {
    PassType pass;
    const IDbPass* firstRow;
    CurrencyType tier;
    std::int32_t firstIdOfTier;
};

TEST_F(Selector, MapsEachPassToItsLadder) {
    // Pass ladders are read from id 0, where the tables above were read from 1. The tiers are the
    // second ones where a lookup exists, so that a constant 0 is less likely to pass for a right
    // answer.
    const std::vector<PassCase> cases = {
        {PassType::LevelPass, DbLevelPass::Get(0), CurrencyType::LevelPass2, DbLevelPass::GetFirstId(CurrencyType::LevelPass2)},
        {PassType::StagePass, DbStagePass::Get(0), CurrencyType::StagePass2, DbStagePass::GetFirstId(CurrencyType::StagePass2)},
        {PassType::SoulPass, DbSoulPass::Get(0), CurrencyType::SoulPass, 0},  // served by no ladder lookup
    };
    for (const PassCase& c : cases) {
        ASSERT_NE(c.firstRow, nullptr);
        EXPECT_EQ(DbSelector::GetPass(c.pass, 0), c.firstRow);
        // A value one below the first goal has to land on the first row.
        EXPECT_EQ(DbSelector::GetFirstLarge(c.pass, c.firstRow->GetGoal() - 1), c.firstRow);
        int visited = 0;
        // The filter comes before the visitor and lets ids 0 and 1 through, hence the two visits
        // expected below.
        DbSelector::ForEach(
            c.pass, [](const IDbPass& row) { return row.GetId() < 2; },
            [&](const IDbPass& row) {
                EXPECT_EQ(row.GetPassType(), c.pass);
                ++visited;
            });
        EXPECT_EQ(visited, 2);
        EXPECT_EQ(DbSelector::GetFirstId(c.pass, c.tier), c.firstIdOfTier);
    }
    // The ladders end differently: beyond the last goal the stage pass gives null and the level
    // pass still gives a row, so null is not a general sign of the end.
    EXPECT_EQ(DbSelector::GetFirstLarge(PassType::StagePass, 1'000'000), nullptr);
    EXPECT_NE(DbSelector::GetFirstLarge(PassType::LevelPass, 1'000'000), nullptr);  // the empty row past the end
    for (PassType refused : {PassType::SeasonPass, static_cast<PassType>(3)}) {
        EXPECT_EQ(ErrorOf([&] { DbSelector::GetPass(refused, 0); }), Exceptions::NotDefinedMessage(refused));
        EXPECT_EQ(ErrorOf([&] { DbSelector::GetFirstLarge(refused, 0); }), Exceptions::NotDefinedMessage(refused));
        // Both callbacks are empty, so the pass has to be refused before either of them is used.
        EXPECT_EQ(ErrorOf([&] { DbSelector::ForEach(refused, {}, {}); }), Exceptions::NotDefinedMessage(refused));
        // This lookup does not throw for a pass it does not serve. Its answer 0 is also a valid
        // row id, so a caller cannot tell the two apart by the result.
        EXPECT_EQ(DbSelector::GetFirstId(refused, CurrencyType::SeasonPass), 0);
    }
}

// Gives one fixed answer for any collection; the test needs two distinct objects, not their
// answers.
class Checker : public ICollectionChecker {
public:
    explicit Checker(bool done) : done_(done) {}
    bool IsCollectionDone(const DbWisdomCollection&) const override { return done_; }

private:
    bool done_;
};

TEST(SelectorHooks, HandOutTheControllersAndLiveTablesThatFilledThem) {
    Checker weapons(true);
    Checker pets(false);
    DbSelector::SetCollectionChecker(EquipmentType::Weapon, &weapons);
    DbSelector::SetCollectionChecker(EquipmentType::Pet, &pets);
    EXPECT_EQ(DbSelector::GetCollectionChecker(EquipmentType::Weapon), &weapons);
    EXPECT_EQ(DbSelector::GetCollectionChecker(EquipmentType::Pet), &pets);
    // A kind that may have a checker but has none set gets another message than a kind that is
    // refused altogether, such as the value 4 below.
    EXPECT_NE(ErrorOf([] { DbSelector::GetCollectionChecker(EquipmentType::Skill); }).find("no collection checker"),
              std::string::npos);
    EXPECT_EQ(ErrorOf([] { DbSelector::GetCollectionChecker(static_cast<EquipmentType>(4)); }),
              Exceptions::NotDefinedMessage(static_cast<EquipmentType>(4)));

    // The checkers are locals of this test, while the selector keeps the pointers beyond it.
    // Clearing them prevents a later test from reaching destroyed objects.
    DbSelector::SetCollectionChecker(EquipmentType::Weapon, nullptr);
    DbSelector::SetCollectionChecker(EquipmentType::Pet, nullptr);
}

// Records what the selector asks the live tables.
class AskedTables final : public IUserEquipmentSource {
public:
    IDbUserEquipment* GetUserEquipment(EquipmentType type, std::int32_t id) const override {
        asked.emplace_back(type, id);
        return nullptr;
    }
    // Mutable because the interface declares the lookup const, and that is where the calls are
    // noted.
    mutable std::vector<std::pair<EquipmentType, std::int32_t>> asked;
};

// The first lookup has to run before the installation, as it checks the message given when no
// source is there. With the source installed, its null answer is passed on unchanged.
TEST(SelectorHooks, AsksTheInstalledLiveTablesForOwnedItemsOnly) {
    EXPECT_EQ(ErrorOf([] { DbSelector::GetUserEquipment(EquipmentType::Weapon, 1); }),
              "DbSelector::UserEquipment is not installed");
    AskedTables tables;
    const Utils::SeamInstall installed(DbSelector::UserEquipment(), tables);
    EXPECT_EQ(DbSelector::GetUserEquipment(EquipmentType::Accessory, 17), nullptr);
    // The type is checked before the source is asked, so this call leaves no entry and the record
    // below holds the accessory lookup alone.
    EXPECT_EQ(ErrorOf([] { DbSelector::GetUserEquipment(static_cast<EquipmentType>(-1), 1); }),
              Exceptions::NotDefinedMessage(static_cast<EquipmentType>(-1)));
    const std::vector<std::pair<EquipmentType, std::int32_t>> expected{{EquipmentType::Accessory, 17}};
    EXPECT_EQ(tables.asked, expected);
}

}  // namespace
