// The loadout: each change re-applies exactly the stats it moves and reports its quest state.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ItemFixture.h"
#include "data/DbProfile.h"
#include "data/NotDefinedExceptions.h"
#include "rules/EquipController.h"
#include "rules/SettingController.h"
#include "userdata/DbUserTitle.h"

namespace ItemTest {
namespace {

using Controller::EquipController;
using Data::FieldType;
using enum StatType;
using Quests = std::vector<std::pair<QuestType, std::int64_t>>;
using Counted = std::vector<std::pair<QuestType, std::int32_t>>;

// Tests drive the controller and then read two recorders: TakeApplied() returns the stats
// re-applied since it was last called and empties that list, while quests_ keeps its entries until
// it is reset.
class EquipControllerTest : public ItemFixture {
public:
    static EquipController& Loadout() { return EquipController::I(); }
    // Owns the weapon or accessory at that growth level.
    template <class Row>
    static void Own(std::int32_t id, std::int32_t growth) {
        // The row must already exist, because the pointer from Get is dereferenced unchecked. Both
        // writes can leave entries in the recorder, so a test that compares applied stats has to
        // drain it afterwards.
        Row& row = *Row::Get(id);
        row.Count.SetValue(1);
        row.Growth.SetValue(growth);
    }
    // The order here is preset, then slot, while ChangeSkillEquip takes slot, id, preset. An index
    // outside the loadout throws from at() and fails the test.
    static std::int32_t Slot(std::int32_t preset, std::int32_t slot) {
        return Equip().Skills.at(static_cast<std::size_t>(preset))->Value().at(static_cast<std::size_t>(slot))->Value();
    }
};

TEST_F(EquipControllerTest, EquippingWeaponOrAccessoryAppliesItsBonusOnceAndSetsItsQuest) {
    struct Case {
        EquipmentType type;
        StatType applied;
        QuestType quest;
    };
    for (const Case& c : {Case{EquipmentType::Weapon, AttackBonus, QuestType::CheckWeaponEquip},
                          Case{EquipmentType::Accessory, HpBonus, QuestType::CheckAccessoryEquip}}) {
        SCOPED_TRACE(Utils::EnumToString(c.type));
        // The quest list is compared as a whole, so the weapon case must not leave its entry
        // behind for the accessory case.
        Fresh();
        Loadout().Equip(c.type, 4);
        EXPECT_EQ(Loadout().GetEquipped(c.type), 4);
        EXPECT_EQ(TakeApplied(), std::vector{c.applied});
        EXPECT_EQ(quests_.set, (Quests{{c.quest, 1}}));
        // The same item again changes nothing and reports nothing.
        Loadout().Equip(c.type, 4);
        EXPECT_TRUE(TakeApplied().empty());
        EXPECT_EQ(quests_.set.size(), 1u);
    }
}

TEST_F(EquipControllerTest, RecommendationTakesTheStrongestAndKeepsTheFirstOfEqualOnes) {
    using Data::DbUserWeapon;
    // Weapon 1: 110; weapon 2 at growth 3: 120 + 10 = 130; weapon 3: 130, met later.
    Own<DbUserWeapon>(1, 1);
    // Growth 3 is two levels above the first, and each level adds 5: 120 + 2 x 5 = 130. That ties
    // with weapon 3, so the result shows that a later equal bonus does not replace the one already
    // found.
    Own<DbUserWeapon>(2, 3);
    Own<DbUserWeapon>(3, 1);
    // Drops whatever granting the weapons recorded, so the next check sees the equip alone.
    TakeApplied();
    EXPECT_EQ(Loadout().EquipRecommendation(EquipmentType::Weapon), 2);
    EXPECT_EQ(Equip().Weapon.Value(), 2);
    EXPECT_EQ(TakeApplied(), std::vector{AttackBonus});
    // Asked again: the same weapon, nothing re-applied, the recommend quest still counts.
    EXPECT_EQ(Loadout().EquipRecommendation(EquipmentType::Weapon), 2);
    EXPECT_TRUE(TakeApplied().empty());
    EXPECT_EQ(quests_.done, (Counted{{QuestType::EquipRecommendWeapon, 1}, {QuestType::EquipRecommendWeapon, 1}}));
}

// Id 0 means that nothing is equipped. The recommend quest counts the request itself, so it is
// done even when no item could be chosen.
TEST_F(EquipControllerTest, RecommendationWithNothingOwnedChangesNothing) {
    EXPECT_EQ(Loadout().EquipRecommendation(EquipmentType::Accessory), 0);
    EXPECT_EQ(Equip().Accessory.Value(), 0);
    EXPECT_TRUE(TakeApplied().empty());
    EXPECT_TRUE(quests_.set.empty());
    EXPECT_EQ(quests_.done, (Counted{{QuestType::EquipRecommendAccessory, 1}}));
}

// Skills and pets live in several slots, so a question about the one equipped item has no answer
// for them and throws.
TEST_F(EquipControllerTest, OnlyWeaponAndAccessoryHaveASingleEquippedItem) {
    for (const EquipmentType type : {EquipmentType::Skill, EquipmentType::Pet}) {
        EXPECT_THROW(Loadout().GetEquipped(type), Exceptions::NotDefinedEquipmentException);
        EXPECT_THROW(Loadout().Equip(type, 1), Exceptions::NotDefinedEquipmentException);
        EXPECT_THROW(Loadout().EquipRecommendation(type), Exceptions::NotDefinedEquipmentException);
    }
    // A try block is used because the message is checked too: it must carry the raw number of the
    // unknown type. FAIL catches the case where nothing is thrown.
    try {
        Loadout().IsEquipped(static_cast<EquipmentType>(9), 1, 0);
        FAIL() << "an unknown type was answered";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "9 is not defined equipment type");
    }
}

TEST_F(EquipControllerTest, NecklaceIntoAnOccupiedGradeSlotAppliesTheOldAndTheNewStat) {
    // The lambda is a temporary, but binding it to a const reference keeps it alive to the end of
    // the test. It returns the stored row by reference, not a copy.
    const auto& necklace = [](std::int32_t id) -> const Data::DbUserNecklace& {
        return *Data::DbUserNecklace::Get(id);
    };
    Loadout().EquipNecklace(necklace(2));
    EXPECT_EQ(TakeApplied(), std::vector{NecklaceHpBonus});
    Loadout().EquipNecklace(necklace(1));
    // Necklaces 1 and 2 share the Normal slot. The replaced one comes first, since its stat has to
    // be computed again without it, and the new one follows.
    EXPECT_EQ(TakeApplied(), (std::vector{NecklaceHpBonus, NecklaceAttackBonus}));
    EXPECT_EQ(Loadout().GetEquippedNecklace(GradeType::Normal), 1);
    EXPECT_FALSE(Loadout().IsEquipped(necklace(2)));
    Loadout().EquipNecklace(necklace(3));
    // Necklace 3 goes into a different, empty slot, so just its own stat is applied and necklace 1
    // stays where it is.
    EXPECT_EQ(TakeApplied(), std::vector{NecklaceAttackBonus});
    EXPECT_EQ(Loadout().GetEquippedNecklace(GradeType::Normal), 1);
    Loadout().RemoveNecklaceEquip(necklace(1));
    EXPECT_EQ(TakeApplied(), std::vector{NecklaceAttackBonus});
    // An empty necklace slot reads -1, unlike the 0 of an empty weapon or accessory.
    EXPECT_EQ(Loadout().GetEquippedNecklace(GradeType::Normal), -1);
    EXPECT_TRUE(Loadout().IsNecklaceEquipped(3));
}

TEST_F(EquipControllerTest, PetSlotChangesApplyThePetBonusesAndBothAwakeningOptions) {
    // Pet 3's option is CriticalProbability, pets 1 and 2 have DashAttackBonus.
    Loadout().ChangePetEquip(0, 3);
    // The slot was empty before, so there is no old option to re-apply, just the two pet bonuses
    // and the option of pet 3.
    EXPECT_EQ(TakeApplied(), (std::vector{PetAttackBonus, PetHpBonus, CriticalProbability}));
    EXPECT_EQ(quests_.set, (Quests{{QuestType::CheckPetEquip, 1}}));
    Loadout().ChangePetEquip(0, 1);
    // Pet 1 replaces pet 3: the option that is lost comes before the one that is gained.
    EXPECT_EQ(TakeApplied(), (std::vector{PetAttackBonus, PetHpBonus, CriticalProbability, DashAttackBonus}));
    Loadout().ChangePetEquip(2, 2);
    // Pet 1 in slot 0 gives 10 and pet 2 in slot 2 gives 20; pet 3 was replaced and adds nothing.
    EXPECT_EQ(Loadout().GetPetHpBonus(), 10 + 20);
    // Both recorders are emptied so that the checks on the removal below see nothing from the
    // three changes above.
    TakeApplied();
    quests_ = {};
    // Emptying a slot re-applies the old pet's option and reports no quest.
    Loadout().RemovePetEquip(*Data::DbUserPet::Get(1));
    EXPECT_EQ(TakeApplied(), (std::vector{PetAttackBonus, PetHpBonus, DashAttackBonus}));
    EXPECT_TRUE(quests_.set.empty());
    EXPECT_EQ(Loadout().GetPetHpBonus(), 20);
    EXPECT_TRUE(Loadout().APetEquipped());
    EXPECT_TRUE(Loadout().IsEquipped(EquipmentType::Pet, 2, 0));
    // A pet that no slot holds leaves the slots as they are.
    Loadout().RemovePetEquip(*Data::DbUserPet::Get(3));
    EXPECT_TRUE(TakeApplied().empty());
}

// An id of -1 empties a slot, and even in slot 0 that reports no quest. Skill changes re-apply no
// stats in any of these cases.
TEST_F(EquipControllerTest, SkillSlotsReportOnlyTheFirstTwoSlotsFilled) {
    struct Case {
        std::int32_t slot, id;
        Quests quests;
    };
    for (const Case& c :
         {Case{0, 11, {{QuestType::CheckSkill1Equip, 1}}}, Case{1, 11, {{QuestType::CheckSkill2Equip, 1}}},
          Case{2, 11, {}}, Case{3, 11, {}}, Case{0, -1, {}}}) {
        SCOPED_TRACE(std::to_string(c.slot) + " " + std::to_string(c.id));
        Fresh();
        Loadout().ChangeSkillEquip(c.slot, c.id, 3);
        EXPECT_EQ(Slot(3, c.slot), c.id);
        EXPECT_EQ(quests_.set, c.quests);
        EXPECT_TRUE(TakeApplied().empty());
    }
}

// Without a preset number the lookup searches all presets; with one it looks in that preset alone.
// ASkillEquipped takes a slot, not a preset: skill 21 sits in slot 1 of preset 4, so slot 1
// answers true and slot 0 false.
TEST_F(EquipControllerTest, SkillLookupsCoverEveryPreset) {
    Loadout().ChangeSkillEquip(1, 21, 4);
    EXPECT_TRUE(Loadout().IsEquipped(Skill(21)));
    EXPECT_TRUE(Loadout().IsEquipped(Skill(21), 4));
    EXPECT_FALSE(Loadout().IsEquipped(Skill(21), 0));
    EXPECT_FALSE(Loadout().IsEquipped(Skill(11)));
    EXPECT_TRUE(Loadout().ASkillEquipped(1));
    EXPECT_FALSE(Loadout().ASkillEquipped(0));
    Loadout().RemoveSkillEquip(Skill(21), 4);
    EXPECT_EQ(Slot(4, 1), -1);
    EXPECT_FALSE(Loadout().ASkillEquipped(1));
}

// Equipping the title or costume already worn takes it off and leaves 0. Equipping the same
// profile twice keeps it, and none of these changes touches a stat.
TEST_F(EquipControllerTest, TitleAndCostumesToggleAndTheProfileDoesNot) {
    const Data::DbUserTitle title(5, 1, 0);
    Loadout().Equip(title);
    EXPECT_EQ(Equip().Title.Value(), 5);
    Loadout().Equip(title);
    EXPECT_EQ(Equip().Title.Value(), 0);
    using Data::CostumePositionType;
    Loadout().EquipCostume(CostumePositionType::Weapon, 7);
    EXPECT_TRUE(Loadout().IsEquipped(CostumePositionType::Weapon, 7));
    EXPECT_FALSE(Loadout().IsEquipped(CostumePositionType::Body, 7));
    Loadout().EquipCostume(CostumePositionType::Weapon, 7);
    EXPECT_EQ(Equip().WeaponCostume.Value(), 0);
    Data::DbProfile profile;
    profile.Id = 3;
    Loadout().Equip(profile);
    Loadout().Equip(profile);
    EXPECT_EQ(Equip().Profile.Value(), 3);
    EXPECT_TRUE(TakeApplied().empty());
}

TEST_F(EquipControllerTest, RunStartPicksThePresetStoredForTheField) {
    Data::DbUserSetting& setting = Controller::SettingController::Data();
    // Fields share the numbers 1 to 4, and 0 is left out because each case below starts from
    // preset 0 and must visibly move away from it.
    setting.NormalSkillPreset.SetValue(1);
    setting.BossSkillPreset.SetValue(2);
    setting.ASDungeonSkillPreset.SetValue(3);
    setting.SGSDungeonSkillPreset.SetValue(4);
    setting.PetDungeonSkillPreset.SetValue(1);
    setting.WGSDungeonSkillPreset.SetValue(2);
    setting.AGSDungeonSkillPreset.SetValue(3);
    setting.TrainingSkillPreset.SetValue(4);
    setting.UnlimitedSkillPreset.SetValue(1);
    setting.GuildDungeonSkillPreset.SetValue(2);
    struct Case {
        FieldType field;
        bool boss;
        std::int32_t preset;
    };
    // The boss flag matters for Stage and Promotion, which choose between presets 1 and 2.
    // Awakening passes true as well but gets its own preset 3, so the flag does not override a
    // dungeon's setting.
    for (const Case& c : {Case{FieldType::Stage, false, 1}, Case{FieldType::Stage, true, 2},
                          Case{FieldType::Promotion, true, 2}, Case{FieldType::Promotion, false, 1},
                          Case{FieldType::Awakening, true, 3}, Case{FieldType::SkillGrowth, false, 4},
                          Case{FieldType::Pet, false, 1}, Case{FieldType::WeaponGrowth, false, 2},
                          Case{FieldType::AccessoryGrowth, false, 3}, Case{FieldType::TrainingDungeon, false, 4},
                          Case{FieldType::UnlimitedDungeon, false, 1}, Case{FieldType::RaidDungeon, false, 2}}) {
        SCOPED_TRACE(Utils::EnumToString(c.field));
        // Setting the preset directly turns the check flag on, which the run start must then turn
        // off.
        Loadout().SetCurSkillPreset(0);
        ASSERT_TRUE(EquipController::curSkillPreset.check);
        Loadout().ChangeCurSkillPreset(c.field, c.boss);
        EXPECT_EQ(EquipController::curSkillPreset.Value(), c.preset);
        EXPECT_FALSE(EquipController::curSkillPreset.check);
    }
    // The same preset again still clears the flag and raises the change.
    int raised = 0;
    // The loop ended on preset 2, so both calls below write the value already there, and each
    // still raises the change.
    auto watch = EquipController::curSkillPreset.ValueChanged.Subscribe([&raised](auto&&...) { ++raised; });
    Loadout().SetCurSkillPreset(2);
    Loadout().ChangeCurSkillPreset(FieldType::RaidDungeon, false);
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(EquipController::curSkillPreset.check);
    EXPECT_EQ(EquipController::curSkillPreset.Value(), 2);

    // A damaged save's preset number keeps the preset in use instead of failing the run start.
    for (const std::int32_t damaged : {-1, static_cast<std::int32_t>(Equip().Skills.size())}) {
        setting.GuildDungeonSkillPreset.SetValue(damaged);
        Loadout().ChangeCurSkillPreset(FieldType::RaidDungeon, false);
        EXPECT_EQ(EquipController::curSkillPreset.Value(), 2) << damaged;
    }
}

}  // namespace
}  // namespace ItemTest
