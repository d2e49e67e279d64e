/*
 * Supplies the inputs of the final stats as small known numbers, so that a test can work out the
 * expected sum by hand. SetUp loads the design tables, gives the player empty user tables and only
 * then installs the fakes and the stat seam; TearDown takes them out again, because they are
 * members of the fixture. The controller is not part of SetUp: a test arranges its rows, calls
 * Build and, when changes in user rows should reach the controller, points finalStats_.target at
 * it. Routines run only when a test calls Advance.
 */
#pragma once

// The final-stat tests' fixture: small design tables built in the test, a new player's user
// tables, fakes of the rules that later land (bought stats, feature locks, ability presets, the
// power toast) and a scheduler of the test's own with a clock it moves by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/DbAbilityOption.h"
#include "data/DbAbilityRune.h"
#include "data/DbAccessory.h"
#include "data/DbAdBuff.h"
#include "data/DbBibleLevel.h"
#include "data/DbBook.h"
#include "data/DbQuest.h"
#include "data/DbWisdomCollection.h"
#include "data/DbCostume.h"
#include "data/DbCurrency.h"
#include "data/DbInAppShop.h"
#include "data/DbInGameShop.h"
#include "data/DbItemAwakenings.h"
#include "data/DbNecklace.h"
#include "data/DbNecklaceAwakening.h"
#include "data/DbNecklaceEquipStat.h"
#include "data/DbNecklaceOwnStat.h"
#include "data/DbPassShop.h"
#include "data/DbPet.h"
#include "data/DbPetAwakening.h"
#include "data/DbPlay.h"
#include "data/DbPromotion.h"
#include "data/DbRelic.h"
#include "data/DbRelicLevel.h"
#include "data/DbSkill.h"
#include "data/DbTitle.h"
#include "data/DbWeapon.h"
#include "data/DbWisdomLevel.h"
#include "engine/Engine.h"
#include "SteppedScheduler.h"
#include "engine/Preferences.h"
#include "engine/Scheduler.h"
#include "rules/StatRules.h"
#include "rules/TotalStatController.h"
#include "userdata/DbUserAbility.h"
#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserNecklace.h"
#include "userdata/DbUserPet.h"
#include "userdata/DbUserRelic.h"
#include "userdata/DbUserSetting.h"
#include "userdata/DbUserSkill.h"
#include "userdata/DbUserTitle.h"
#include "userdata/DbUserWeapon.h"
#include "userdata/DbUserWisdom.h"
#include "userdata/ProfileHooks.h"
#include "userdata/SavedTables.h"
#include "userdata/LiveRow.h"
#include "userdata/StatRules.h"
#include "userdata/UserDataTest.h"

namespace StatTest {

using Controller::TotalStatController;
using Data::StatType;
using platform::BigInteger;

// Gold and level-point stats sit in separate maps, so a test can give the same stat a different
// value from each source and tell them apart in the sum.
class FakeBoughtStats final : public Controller::IBoughtStats {
public:
    std::int64_t GoldStatValue(StatType type) const override { return Find(gold, type); }
    std::int64_t LevelPointValue(StatType type) const override { return Find(levelPoint, type); }

    std::map<StatType, std::int64_t> gold;
    std::map<StatType, std::int64_t> levelPoint;

private:
    static std::int64_t Find(const std::map<StatType, std::int64_t>& values, StatType type) {
        const auto found = values.find(type);
        // A stat that is not in the map counts as 0, so a test lists just the ones it needs.
        return found == values.end() ? 0 : found->second;
    }
};

// Only the Pet lock is asked for.
class FakeLocks final : public Controller::IFeatureLocks {
public:
    // The lock type is ignored: one flag answers every request. The count is mutable because the
    // interface makes this method const.
    bool CheckIsLocked(Data::LockType) const override {
        ++asked;
        return locked;
    }
    // Hands back the fields a test has put in watched, which is how it names the changes that
    // should make the lock be looked at again.
    std::vector<Utils::WatchedField> GetUpdatedFieldForLock(Data::LockType) const override { return watched; }

    // Locked by default, so a test that wants the locked feature to count has to clear this first.
    bool locked = true;
    std::vector<Utils::WatchedField> watched;
    mutable int asked = 0;
};

class FakeAbilities final : public Controller::IAbilityPresets {
public:
    std::int32_t CurrentPreset() const override { return preset; }
    // A rune that is not in the map has level 0, the same as one never raised.
    std::int32_t RuneLevel(StatType rune) const override {
        const auto found = runes.find(rune);
        return found == runes.end() ? 0 : found->second;
    }

    std::int32_t preset = 0;
    std::map<StatType, std::int32_t> runes;
};

class ToastRecorder final : public Controller::IPowerToast {
public:
    // Appends each call, so the number of entries tells how many toasts there were, and not just
    // what the last one said.
    void Set(const BigInteger& power, const BigInteger& rise) override { shown.emplace_back(power, rise); }

    std::vector<std::pair<BigInteger, BigInteger>> shown;
};

// Makes a row that stands alone: where the type has links to neighbours, both are -1.
template <class Row>
Row WithId(std::int32_t id) {
    Row row;
    row.Id = id;
    // The test looks for PrevId alone but the statement sets NextId too, so a row type that has
    // the first must also have the second. Types without PrevId skip the line and still compile.
    if constexpr (requires { row.PrevId; }) row.PrevId = row.NextId = -1;
    return row;
}

// Awakening options by level 0 to 7; the levels not given add nothing.
template <class Row>
Row AwakeningRow(std::int32_t id, std::map<std::int32_t, std::pair<StatType, std::int32_t>> byLevel) {
    Row row = WithId<Row>(id);
    // All three lists get eight entries, one for each level from 0 to 7, and every level has the
    // same entry of 10 in Levels.
    row.Levels.assign(8, 10);
    row.Options.assign(8, StatType::None);
    row.Stats.assign(8, 0);
    for (const auto& [level, option] : byLevel) {
        // The level is used directly as an index and must be from 0 to 7. With {1,
        // {CriticalProbability, 7}}, entry 1 becomes that option with 7, while entry 0 stays None
        // with 0.
        row.Options[static_cast<std::size_t>(level)] = option.first;
        row.Stats[static_cast<std::size_t>(level)] = option.second;
    }
    return row;
}

// For tables whose row is a plain list of numbers; the position in the list is the index that
// other rows refer to.
template <class Row>
Row StatsRow(std::int32_t id, std::vector<std::int32_t> stats) {
    Row row = WithId<Row>(id);
    row.Stats = std::move(stats);
    return row;
}

// Options and values belong together by position, so both lists need the same length.
inline Data::DbCostume CostumeRow(std::int32_t id, std::vector<StatType> options, std::vector<std::int32_t> values) {
    Data::DbCostume row = WithId<Data::DbCostume>(id);
    row.Options = std::move(options);
    row.Values = std::move(values);
    // Marks the costume as having no start date, so the test does not depend on the day it runs.
    row.StartDate = Data::DbCostume::kNoStartDate;
    return row;
}

// Costume 2 lifts every damage factor: N 1500, C 2000, B 1200, D 150, S 1300.
inline constexpr std::int32_t kDamageCostume = 2;

// Weapons and accessories 1 and 2 with awakening row 1, skill 7, pets 1 and 2 (awakening rows
// named by their ids), necklaces 1 and 2, title 1, costumes 1 and 2, the gold and hunter-speed
// buffs, one ability option and rune, relics 1 and 2, wisdom levels 1 and 2, book-unit levels 0
// to 2, promotions 1 and 2 and the three speeds.
inline void LoadDesignTables() {
    using namespace Data;
    using UserDataTest::LoadTable;
    using enum StatType;
    // Both weapons have the same numbers and share awakening row 1, so it makes no difference to a
    // sum which of the two is owned or equipped.
    std::vector<DbWeapon> weapons{WithId<DbWeapon>(1), WithId<DbWeapon>(2)};
    for (DbWeapon& row : weapons) {
        row.OwnAttack = 10, row.OwnGrowthAttack = 2, row.EquipAttack = 50, row.EquipGrowthAttack = 5, row.Awakening = 1;
    }
    LoadTable(weapons);
    // Level 1 adds 7 to one stat and level 2 adds 11 to another, so a result shows whether the
    // levels up to the current one were counted or just one of them.
    LoadTable(std::vector{AwakeningRow<DbWeaponAwakening>(1, {{1, {CriticalProbability, 7}}, {2, {BossAttackBonus, 11}}})});
    std::vector<DbAccessory> accessories{WithId<DbAccessory>(1), WithId<DbAccessory>(2)};
    for (DbAccessory& row : accessories) {
        row.OwnHp = 20, row.OwnGrowthHp = 3, row.EquipHp = 60, row.EquipGrowthHp = 6, row.Awakening = 1;
    }
    LoadTable(accessories);
    LoadTable(std::vector{AwakeningRow<DbAccessoryAwakening>(1, {{1, {StageItemRate, 13}}})});
    DbSkill skill = WithId<DbSkill>(7);
    skill.Awakening = 1;
    skill.SkillTarget = "Number:3:1";
    skill.ToDo = {"Attack:120"};
    LoadTable(std::vector{skill});
    LoadTable(std::vector{AwakeningRow<DbSkillAwakening>(1, {{1, {SkillAttackBonus, 17}}})});
    std::vector<DbPet> pets{WithId<DbPet>(1), WithId<DbPet>(2)};
    for (DbPet& row : pets) {
        // Unlike the weapons, each pet names an awakening row of its own: pet 1 uses row 1 and pet
        // 2 row 2.
        row.EquipAttack = 30, row.EquipGrowthAttack = 4, row.EquipHp = 40, row.EquipGrowthHp = 5, row.Awakening = row.Id;
    }
    LoadTable(pets);
    std::vector<DbPetAwakening> petAwakenings{WithId<DbPetAwakening>(1), WithId<DbPetAwakening>(2)};
    for (DbPetAwakening& row : petAwakenings) {
        row.Option = DashAttackBonus;
        // Multiples of 19 by level: nothing at level 0, 57 at level 3, 133 at level 7. All of them
        // go to the one stat in Option.
        row.Stats = {0, 19, 38, 57, 76, 95, 114, 133};
        row.Levels.assign(8, 10);
    }
    LoadTable(petAwakenings);
    std::vector<DbNecklace> necklaces{WithId<DbNecklace>(1), WithId<DbNecklace>(2)};
    for (DbNecklace& row : necklaces) {
        row.EquipStat = NecklaceAttackBonus;
        // The two indexes cross on purpose of the data: necklace 1 has 0 for equip and 1 for own,
        // necklace 2 has 1 and 0. Code that takes one index for the other then picks a different
        // number.
        row.EquipIdx = row.Id - 1;
        row.OwnIdx = 2 - row.Id;
    }
    LoadTable(necklaces);
    // The eight numbers in the own and equip tables all differ, so a result shows which table, row
    // and position it came from.
    LoadTable(std::vector{StatsRow<DbNecklaceOwnStat>(1, {21, 22}), StatsRow<DbNecklaceOwnStat>(2, {31, 32})});
    LoadTable(std::vector{StatsRow<DbNecklaceEquipStat>(1, {23, 24}), StatsRow<DbNecklaceEquipStat>(2, {33, 34})});
    LoadTable(std::vector{AwakeningRow<DbNecklaceAwakening>(1, {{1, {AbilityGoldEarn, 25}}}),
                          AwakeningRow<DbNecklaceAwakening>(2, {{1, {AbilityGoldEarn, 25}}})});
    DbTitle title = WithId<DbTitle>(1);
    title.Option = StageExpEarn;
    title.Value = 3;
    // Two goals go with a MaxLevel of 2; the two have to be kept in step.
    title.Goal = {10, 20};
    title.MaxLevel = 2;
    LoadTable(std::vector{title});
    // Costume 1 touches just the two speeds. The second costume's values add to the base of each
    // factor: 500 on 1000 gives 1500, while the dash value of 50 goes on 100 and gives 150.
    LoadTable(std::vector{CostumeRow(1, {MoveSpeedBonus, AttackSpeedBonus}, {27, 29}),
                          CostumeRow(kDamageCostume,
                                     {NormalAttackBonus, CriticalAttackBonus, BossAttackBonus, DashAttackBonus,
                                      SkillAttackBonus},
                                     {500, 1000, 200, 50, 300})});
    DbAdBuff gold;
    gold.Id = AdBuffType::GoldBuff, gold.BuffType = StageGoldEarn, gold.Buff = 100, gold.Duration = 1800;
    // Copied from the gold buff, so the strength of 100 and the duration of 1800 are shared and
    // only the id and the raised stat differ.
    DbAdBuff hunter = gold;
    hunter.Id = AdBuffType::HunterSpeedBuff, hunter.BuffType = StageHunterSpeed;
    LoadTable(std::vector{gold, hunter});
    DbAbilityOption option;
    option.Id = PotentialAttackBonus;
    // Seven values, where the rune below has five. The two lists overlap from 43 to 47, but they
    // belong to different stats.
    option.Value = {41, 42, 43, 44, 45, 46, 47};
    LoadTable(std::vector{option});
    DbAbilityRune rune;
    rune.Id = PotentialHpBonus;
    rune.Value = {43, 44, 45, 46, 47};
    LoadTable(std::vector{rune});
    std::vector<DbRelic> relics{WithId<DbRelic>(1), WithId<DbRelic>(2)};
    // Both relics raise the same stat, so owning the two of them has to add up there.
    for (DbRelic& row : relics) row.StatType = RelicAttackBonus;
    LoadTable(relics);
    std::vector<DbRelicLevel> relicLevels{WithId<DbRelicLevel>(1), WithId<DbRelicLevel>(2)};
    // The position in the vector is one less than the id: this is the row of level 1, and the next
    // line that of level 2.
    relicLevels[0].Stat = {47, 48};
    relicLevels[1].Stat = {49, 50};
    LoadTable(relicLevels);
    std::vector<DbWisdomLevel> wisdom{WithId<DbWisdomLevel>(1), WithId<DbWisdomLevel>(2)};
    // This is level 2. Level 1 is left with the row's default numbers.
    wisdom[1].Attack = 51, wisdom[1].Hp = 52;
    LoadTable(wisdom);
    std::vector<DbBibleLevel> bible{WithId<DbBibleLevel>(0), WithId<DbBibleLevel>(1), WithId<DbBibleLevel>(2)};
    // Ids start at 0 in this table, so here the position is the id, unlike in the wisdom and relic
    // levels above.
    bible[1].Attack = 53, bible[1].Hp = 54, bible[2].Attack = 61, bible[2].Hp = 62;
    LoadTable(bible);
    std::vector<DbPromotion> promotions{WithId<DbPromotion>(1), WithId<DbPromotion>(2)};
    // Again position 0 is promotion 1: attack 55 and HP 57, against 56 and 58 for promotion 2.
    promotions[0].Attack = 55, promotions[0].Hp = 57, promotions[1].Attack = 56, promotions[1].Hp = 58;
    LoadTable(promotions);
    std::vector<DbPlay> play(3);
    play[0].Id = PlayType::DefaultAttackSpeed, play[0].Value = 2;
    play[1].Id = PlayType::DefaultMoveSpeed, play[1].Value = 3;
    play[2].Id = PlayType::DefaultDashSpeed, play[2].Value = 4;
    LoadTable(play);
    DbCurrency dia;
    dia.Id = CurrencyType::Dia;
    dia.Category = CurrencyCategoryType::Money;
    LoadTable(std::vector{dia});
    // These tables have no rows in the tests but are loaded all the same, so a lookup meets an
    // empty table and not one that was left out.
    LoadTable(std::vector<DbInAppShop>{});
    LoadTable(std::vector<DbInGameShop>{});
    LoadTable(std::vector<DbPassShop>{});
    LoadTable(std::vector<DbBook>{});
    LoadTable(std::vector<DbWisdomCollection>{});
    LoadTable(std::vector<DbQuest>{});
}

// A new player's user tables.
inline void NewPlayerTables() {
    using namespace Data;
    // Goes over the list of saved tables by type, without naming them, so a table added to that
    // list is emptied here as well. Set is called on a temporary: the rows belong to the table
    // type and not to the object.
    SavedTables::ForEach([]<class Table>(std::type_identity<Table>) { Table().Set(std::nullopt); });
}

// The user rows' stat seam: forwards to the controller a test points it at (none: nothing is
// recomputed and attack and HP read 0), and counts the ranking display's power reads.
class FinalStats final : public Data::IStatRules {
public:
    void Apply(StatType stat) override {
        if (target) target->Apply(stat);
    }
    void Disapply(StatType stat) override {
        if (target) target->Disapply(stat);
    }
    BigInteger CombatPower() const override {
        ++powerReads;
        // Read from the controller's static value, so it works without a target and may still hold
        // what an earlier controller wrote.
        return TotalStatController::Power.Value();
    }
    BigInteger Attack() const override { return target ? target->GetAttack(false, false, 0) : BigInteger(0); }
    BigInteger Hp() const override { return target ? target->Hp() : BigInteger(0); }

    // Not owned. It must be null or point to a living controller, since changes in user rows call
    // through it; a test that destroys its controller early has to clear this first.
    TotalStatController* target = nullptr;
    mutable int powerReads = 0;
};

// Members are public so that tables of cases can set them up.
class StatFixture : public ::testing::Test {
public:
    void SetUp() override {
        LoadDesignTables();
        // The store is in place before the settings are set, so preferences used from here on go
        // to memory and not to the machine's own.
        engine::PlayerPrefs::SetStore(&preferences_);
        Data::DbUserSetting::Set();
        NewPlayerTables();
        // The four pointers are matched by position, so their order must be that of the members of
        // the installed struct.
        Controller::StatRules::Installed() = {&bought_, &locks_, &abilities_, &toast_};
        // Installed after the user tables are emptied, so emptying them neither reaches this
        // object nor adds to its count of power reads.
        Data::StatRules().Install(finalStats_);
    }

    void TearDown() override {
        // The fakes, the seam and the preference store all die with the fixture, so each installed
        // pointer to them is taken back here.
        Controller::StatRules::Installed() = {};
        Data::StatRules().Uninstall();
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // The caller owns the controller, and as it is given the fixture's scheduler it must be
    // destroyed before the fixture. Building it does not connect it to the user rows; that takes
    // finalStats_.target.
    std::unique_ptr<TotalStatController> Build() { return std::make_unique<TotalStatController>(scheduler_); }

    // Moves the test clock on by the seconds in one frame and runs the routines due.
    void Advance(double seconds) { scheduler_.Advance(seconds); }

    // The row is looked up on each call, so it is the current one even after the table has been
    // set anew. A reference kept from before that is not.
    static Data::DbUserLevel& Level() { return Data::LiveRow<Data::DbUserLevel>("DbUserLevel"); }
    static Data::DbUserEquip& Equip() { return Data::LiveRow<Data::DbUserEquip>("DbUserEquip"); }
    // The wallet rebuilt with these costumes and advertisement buffs.
    static void SetWallet(std::vector<std::int32_t> costumes, std::vector<Data::DbUserAdBuff::Values> buffs = {}) {
        // Everything not given here starts from default values, so the call replaces the whole
        // wallet, including what a test had put in it before.
        Data::DbUserCurrency::Values values;
        values.Costumes = std::move(costumes);
        values.AdBuff = std::move(buffs);
        Data::DbUserCurrency::Rows rows;
        rows.push_back(std::make_unique<Data::DbUserCurrency>(0, values));
        Data::DbUserCurrency().Set(std::move(rows));
    }

    // Declared first, so it exists before the other members are built and goes after them.
    engine::Engine engine_;
    engine::MemoryPreferenceStore preferences_;
    RulesTest::SteppedScheduler scheduler_;
    FakeBoughtStats bought_;
    FakeLocks locks_;
    FakeAbilities abilities_;
    ToastRecorder toast_;
    FinalStats finalStats_;
    // The ranking display's nickname, refreshed with each new best power.
    struct NoNickname final : Data::IProfileNames {
        std::string Nickname() const override { return {}; }
    } nickname_;
    // Installs the nickname for as long as this member lives. It has to be declared after
    // nickname_: members are destroyed in reverse order, so the seam is released while the object
    // it refers to still exists.
    const Utils::SeamInstall<const Data::IProfileNames> names_{Data::ProfileNames(), nickname_};
};

}  // namespace StatTest
