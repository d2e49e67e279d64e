/*
 * Supplies the item tests with small design tables whose numbers can be worked out by hand, and
 * with a fixture that puts them in place. The helper templates build rows, LoadItemTables hands
 * them to the table loader, and ItemFixture calls it once the wallet fixture is up. User rows are
 * set after the design tables and the preference store are in. TearDown takes the store out again
 * before the wallet fixture goes down, because the store is a member of the fixture object.
 */
#pragma once

// The item and loadout rules' fixture: the wallet fixture's parts, a full weapon and accessory
// ladder (one item per full grade, id = full grade + 1), skills of three grades, pets and
// necklaces, summon odds, a new player's item tables, and recorders for the user rows' seams.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "../core/SaveRecorder.h"
#include "../userdata/RulesRecorder.h"
#include "../userdata/StatRulesRecorder.h"
#include "WalletFixture.h"
#include "data/DbAccessory.h"
#include "data/DbItemAwakenings.h"
#include "data/DbNecklace.h"
#include "data/DbPet.h"
#include "data/DbPetAwakening.h"
#include "data/DbSkill.h"
#include "data/DbSummonNumberProbability.h"
#include "data/DbSummonProbabilities.h"
#include "data/DbWeapon.h"
#include "engine/Preferences.h"
#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserNecklace.h"
#include "userdata/DbUserPet.h"
#include "userdata/DbUserSetting.h"
#include "userdata/DbUserSkill.h"
#include "userdata/DbUserWeapon.h"

namespace ItemTest {

using namespace WalletTest;
using Data::EquipmentType;
using Data::FullGradeType;
using Data::GradeType;
using StatTest::WithId;

// Seven grades of five steps. Ladder relies on this product when it divides by 5 to get the grade,
// so the two numbers must change together.
inline constexpr std::int32_t kFullGrades = 35;
// Skills 11 and 12 are Normal, 21 Rare, 31 Mythic.
inline const std::vector<std::pair<std::int32_t, GradeType>> kSkills{
    {11, GradeType::Normal}, {12, GradeType::Normal}, {21, GradeType::Rare}, {31, GradeType::Mythic}};

// The grade odds Normal to Mythic, per million.
using Odds = std::array<std::int32_t, 7>;

// A template because the gear and skill odds tables are separate row types with the same seven
// columns. The order of the array is the order of the grades, so a swapped entry would compile and
// silently shift the odds.
template <class Row>
Row OddsRow(std::int32_t level, const Odds& odds) {
    Row row;
    row.Id = level;
    row.Normal = odds[0], row.Magic = odds[1], row.Rare = odds[2], row.Unique = odds[3], row.Heroic = odds[4];
    row.Legendary = odds[5], row.Mythic = odds[6];
    return row;
}

// Item id = full grade + 1; attack 100 + 10 x id, 5 per growth step.
template <class Design>
std::vector<Design> Ladder() {
    std::vector<Design> rows;
    for (std::int32_t id = 1; id <= kFullGrades; ++id) {
        Design row = WithId<Design>(id);
        row.FullGrade = static_cast<FullGradeType>(id - 1);
        // Integer division groups five items to a grade: ids 1 to 5 give grade 0, id 6 starts
        // grade 1, and ids 31 to 35 give grade 6.
        row.Grade = static_cast<GradeType>((id - 1) / 5);
        // The links form one chain through the whole ladder, across grade borders too. -1 marks an
        // end: item 1 has no previous item and item 35 no next one.
        row.PrevId = id > 1 ? id - 1 : -1;
        row.NextId = id < kFullGrades ? id + 1 : -1;
        row.Awakening = 1;
        // The check is made at compile time on the row type. A design with EquipAttack gets attack
        // values and any other gets the same numbers as HP, so item 35 has 100 + 350 = 450 of one
        // or the other.
        if constexpr (requires { row.EquipAttack; }) {
            row.EquipAttack = 100 + 10 * id, row.EquipGrowthAttack = 5;
        } else {
            row.EquipHp = 100 + 10 * id, row.EquipGrowthHp = 5;
        }
        rows.push_back(row);
    }
    return rows;
}

// Grade odds of the test: Normal 600,000, Magic 0, Rare 300,000, Mythic 100,000; the steps of
// every grade 500,000, 250,000, 150,000, 100,000, 0.
inline const Odds kGearOdds{600'000, 0, 300'000, 0, 0, 0, 100'000};
// The five steps add up to 1,000,000, as the grade odds do. The last step has a share of 0, so
// tests can cover a step that has no chance.
inline const std::vector<std::int32_t> kStepOdds{500'000, 250'000, 150'000, 100'000, 0};

// Weapons, accessories and skills refer to awakening 1, which is why a row for 1 is loaded for
// each of the three kinds.
inline void LoadItemTables() {
    using namespace Data;
    using UserDataTest::LoadTable;
    LoadTable(Ladder<DbWeapon>());
    LoadTable(Ladder<DbAccessory>());
    LoadTable(std::vector{StatTest::AwakeningRow<DbWeaponAwakening>(1, {})});
    LoadTable(std::vector{StatTest::AwakeningRow<DbAccessoryAwakening>(1, {})});
    std::vector<DbSkill> skills;
    for (const auto& [id, grade] : kSkills) {
        DbSkill skill = WithId<DbSkill>(id);
        skill.Grade = grade;
        skill.Awakening = 1;
        skill.SkillTarget = "Number:3:1";
        skill.ToDo = {"Attack:120"};
        skills.push_back(skill);
    }
    LoadTable(skills);
    LoadTable(std::vector{StatTest::AwakeningRow<DbSkillAwakening>(1, {})});
    std::vector<DbPet> pets;
    std::vector<DbPetAwakening> petOptions;
    for (std::int32_t id = 1; id <= 3; ++id) {
        DbPet pet = WithId<DbPet>(id);
        pet.Grade = GradeType::Normal;
        pet.BibleHpBonus = 10 * id;
        // Each pet points to the option row of its own id, built in the same pass. Pets 1 and 2
        // share an option stat while pet 3 has a different one, so both adding up and keeping
        // apart can be tested.
        pet.Awakening = id;
        pets.push_back(pet);
        DbPetAwakening option = WithId<DbPetAwakening>(id);
        option.Option = id == 3 ? StatType::CriticalProbability : StatType::DashAttackBonus;
        option.Stats.assign(8, 1);
        option.Levels.assign(8, 10);
        petOptions.push_back(option);
    }
    LoadTable(pets);
    LoadTable(petOptions);
    // Necklaces 1 and 2 are Normal, 3 Rare.
    std::vector<DbNecklace> necklaces;
    for (std::int32_t id = 1; id <= 3; ++id) {
        DbNecklace row = WithId<DbNecklace>(id);
        row.Grade = id < 3 ? GradeType::Normal : GradeType::Rare;
        // Necklace 2 alone gives HP. Necklaces 1 and 2 therefore differ in stat within one grade,
        // while 1 and 3 differ in grade with the same stat.
        row.EquipStat = id == 2 ? StatType::NecklaceHpBonus : StatType::NecklaceAttackBonus;
        necklaces.push_back(row);
    }
    LoadTable(necklaces);
    LoadTable(std::vector{OddsRow<DbSummonGradeProbability>(1, kGearOdds)});
    // The three grades with odds above 0 are exactly those that kSkills has, so a drawn grade has
    // at least one skill to pick from.
    LoadTable(std::vector{OddsRow<DbSummonSkillProbability>(1, Odds{500'000, 0, 400'000, 0, 0, 0, 100'000})});
    std::vector<DbSummonNumberProbability> steps;
    for (std::int32_t grade = 0; grade < 7; ++grade) {
        DbSummonNumberProbability row;
        row.Id = static_cast<GradeType>(grade);
        // The step odds are the same for the seven grades, so a test's step result does not depend
        // on the grade drawn before it.
        row.Probability = kStepOdds;
        steps.push_back(row);
    }
    LoadTable(steps);
}

class ItemFixture : public WalletFixture {
public:
    void SetUp() override {
        WalletFixture::SetUp();
        LoadItemTables();
        engine::PlayerPrefs::SetStore(&preferences_);
        Data::DbUserSetting::Set();
        // Setting the row from nullopt stands for a player without saved data. It also replaces
        // what an earlier test left in the row.
        Data::DbUserWeapon().Set(std::nullopt);
        Data::DbUserAccessory().Set(std::nullopt);
        Data::DbUserSkill().Set(std::nullopt);
        Data::DbUserPet().Set(std::nullopt);
        Data::DbUserNecklace().Set(std::nullopt);
        Data::DbUserEquip().Set(std::nullopt);
    }

    void TearDown() override {
        // The store pointer is global and points into this object, which is destroyed after
        // TearDown. Left set, it would dangle in the next test.
        engine::PlayerPrefs::SetStore(nullptr);
        WalletFixture::TearDown();
    }

    static Data::DbUserEquip& Equip() { return Data::LiveRow<Data::DbUserEquip>("DbUserEquip"); }
    // The result of Get is dereferenced at once, so the id must be one that the loaded tables
    // define.
    static Data::DbUserWeapon& Weapon(std::int32_t id) { return *Data::DbUserWeapon::Get(id); }
    static Data::DbUserSkill& Skill(std::int32_t id) { return *Data::DbUserSkill::Get(id); }

    // The stats applied and quests reported so far, which are then forgotten.
    std::vector<StatType> TakeApplied() { return std::exchange(stats_.applied, {}); }

    // These members are built before SetUp runs and live until after TearDown, so they cover the
    // whole test, including the loading of the user rows.
    engine::MemoryPreferenceStore preferences_;
    UserDataTest::RulesRecorder rowRules_;
    UserDataTest::StatRulesRecorder rowStats_;
    // Pets save after growing.
    CoreTest::SaveRecorder saves_;
};

}  // namespace ItemTest
