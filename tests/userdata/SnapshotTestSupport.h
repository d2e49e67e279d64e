#pragma once

// Fixtures of the save-record and snapshot tests: the design rows the records read and texts
// read and written through the records.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "RulesRecorder.h"
#include "StatRulesRecorder.h"
#include "UserDataTest.h"
#include "core/SaveRecorder.h"
#include "data/DbAccessory.h"
#include "data/DbAdBuff.h"
#include "data/DbBook.h"
#include "data/DbCurrency.h"
#include "data/DbInAppShop.h"
#include "data/DbInGameShop.h"
#include "data/DbItemAwakenings.h"
#include "data/DbNecklace.h"
#include "data/DbPassShop.h"
#include "data/DbPet.h"
#include "data/DbPlay.h"
#include "data/DbQuest.h"
#include "data/DbRelic.h"
#include "data/DbSelector.h"
#include "data/DbSkill.h"
#include "data/DbTitle.h"
#include "data/DbWeapon.h"
#include "data/DbWisdomCollection.h"
#include "data/ICollectionChecker.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "userdata/DbUserAbility.h"
#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserAttend.h"
#include "userdata/DbUserCollection.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserEventAttend.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserLevelPoint.h"
#include "userdata/DbUserMainQuest.h"
#include "userdata/DbUserNecklace.h"
#include "userdata/DbUserPet.h"
#include "userdata/DbUserQuest.h"
#include "userdata/DbUserRelic.h"
#include "userdata/DbUserSeasonPass.h"
#include "userdata/DbUserSetting.h"
#include "userdata/DbUserSkill.h"
#include "userdata/DbUserStat.h"
#include "userdata/DbUserTitle.h"
#include "userdata/DbUserWeapon.h"
#include "userdata/DbUserWisdom.h"
#include "userdata/ProfileHooks.h"
#include "userdata/SaveRecord.h"
#include "userdata/SavedTables.h"
#include "userdata/SnapshotHooks.h"
#include "userdata/UserInfo.h"
#include "userdata/WalletHooks.h"

namespace SnapshotTest {

// Fills the fields that the equipment designs share. A design used with it must have all of them
// except FullGrade.
template <class Design>
Design Item(std::int32_t id) {
    Design row;
    row.Id = id;
    // Tested at compile time for each design type, so designs with and without a FullGrade member
    // can use the same template.
    if constexpr (requires { row.FullGrade; }) row.FullGrade = Data::FullGradeType::Normal1;
    row.Grade = Data::GradeType::Normal;
    row.Awakening = 1;
    row.AwakeningMaterial = 1;
    // -1 is not the id of any row made here, so each item stands alone with no neighbour before or
    // after it.
    row.PrevId = -1;
    row.NextId = -1;
    return row;
}

// Skills made here differ only in their id; target and action texts are the same for all.
inline Data::DbSkill SkillRow(std::int32_t id) {
    Data::DbSkill row = Item<Data::DbSkill>(id);
    row.SkillTarget = "Number:3:1";
    row.ToDo = {"Attack:120"};
    return row;
}

// The row is keyed by the buff type itself. Its BuffType is the stat that a saved buff falls back
// to when its own is missing or 0.
inline Data::DbAdBuff AdBuffRow(Data::AdBuffType type, Data::StatType buff) {
    Data::DbAdBuff row;
    row.Id = type;
    row.BuffType = buff;
    row.Duration = 1800;
    row.LimitPerDay = 5;
    return row;
}

// Skills 7, 101 and 205; the growth-stone buff raises StageGrowthEarn.
inline void LoadRecordTables() {
    // These are the ids that the equip texts name. Removing one makes that id read as -1.
    UserDataTest::LoadTable(std::vector{SkillRow(7), SkillRow(101), SkillRow(205)});
    // The two buffs raise different stats, so a stat taken from the wrong row is noticed.
    UserDataTest::LoadTable(std::vector{AdBuffRow(Data::AdBuffType::GoldBuff, Data::StatType::StageGoldEarn),
                                        AdBuffRow(Data::AdBuffType::GrowthStoneBuff, Data::StatType::StageGrowthEarn)});
}

// Goal and task are the same for every quest, so quests differ only by id and cycle.
inline Data::DbQuest QuestRow(std::int32_t id, Data::QuestCycleType cycle) {
    Data::DbQuest row;
    row.Id = id;
    row.Cycle = cycle;
    row.Goal = 10;
    row.ToDo = Data::QuestType::MonsterKillCount;
    return row;
}

inline Data::DbCurrency CurrencyRow(Data::CurrencyType type, int initial, Data::CurrencyCategoryType category) {
    Data::DbCurrency row;
    row.Id = type;
    row.InitialValue = initial;
    row.Category = category;
    return row;
}

// No weapon collection is ever complete.
class NoCollectionDone : public Data::ICollectionChecker {
public:
    // The answer does not depend on the weapons a test hands out, so owning them never completes a
    // collection.
    bool IsCollectionDone(const Data::DbWisdomCollection&) const override { return false; }
};

// A small game: two of each item, skills 7, 101 and 205, daily quest 1, weekly quest 2 and
// repeat quest 3, two titles, one collection, two relics and a wallet of five currencies; the
// settings come from an empty preference store and the countdowns run on an engine of the test.
// Every table a save touches is built from its initial rows, and the hook slots are emptied
// afterwards.
class SnapshotFixture : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace Data;
        using UserDataTest::LoadTable;
        LoadRecordTables();
        LoadTable(std::vector{Item<DbWeapon>(1), Item<DbWeapon>(2)});
        LoadTable(std::vector{Item<DbAccessory>(1), Item<DbAccessory>(2)});
        DbSkillAwakening awakening;
        awakening.Id = 1;
        // Levels, Options and Stats have six entries each; keep the three lists the same length
        // when changing one.
        awakening.Levels = {10, 20, 30, 40, 50, 60};
        awakening.Options = std::vector<StatType>(6, StatType::Attack);
        awakening.Stats = {0, 1, 2, 3, 4, 5};
        LoadTable(std::vector{awakening});
        LoadTable(std::vector{Item<DbPet>(1), Item<DbPet>(2)});
        std::vector<DbNecklace> necklaces(2);
        for (std::int32_t id : {1, 2}) {
            // The ids start at 1 and the vector at 0, hence id - 1: necklace 2 is stored at index
            // 1.
            necklaces[id - 1].Id = id;
            necklaces[id - 1].PrevId = necklaces[id - 1].NextId = -1;
        }
        LoadTable(necklaces);
        LoadTable(std::vector{QuestRow(1, QuestCycleType::Daily), QuestRow(2, QuestCycleType::Weekly),
                              QuestRow(3, QuestCycleType::Repeat)});
        std::vector<DbTitle> titles(2);
        for (std::int32_t id : {1, 2}) {
            titles[id - 1].Id = id;
            titles[id - 1].Goal = {10, 20};
            titles[id - 1].MaxLevel = 2;
        }
        LoadTable(titles);
        DbWisdomCollection collection;
        collection.Id = 1;
        collection.EquipmentType = EquipmentType::Weapon;
        LoadTable(std::vector{collection});
        // Registers the address of a fixture member in a static slot, which TearDown has to reset
        // before the fixture is destroyed.
        DbSelector::SetCollectionChecker(EquipmentType::Weapon, &collections_);
        std::vector<DbRelic> relics(2);
        relics[0].Id = 1;
        relics[1].Id = 2;
        LoadTable(relics);
        using enum CurrencyType;
        // Four categories are covered, with two currencies in Money. The starting amounts differ
        // between 100, 0, 5 and 3, so a mixed-up currency is easy to spot.
        LoadTable(std::vector{CurrencyRow(Dia, 100, CurrencyCategoryType::Money),
                              CurrencyRow(Gold, 0, CurrencyCategoryType::Money),
                              CurrencyRow(AwakeningStone, 5, CurrencyCategoryType::Stone),
                              CurrencyRow(PetDungeonTicket, 3, CurrencyCategoryType::Ticket),
                              CurrencyRow(LevelPass1, 0, CurrencyCategoryType::Have)});
        // These tables are loaded without rows, so a test that needs a shop product, a pass or a
        // book has to load its own.
        LoadTable(std::vector<DbPlay>{});
        LoadTable(std::vector<DbInAppShop>{});
        LoadTable(std::vector<DbInGameShop>{});
        LoadTable(std::vector<DbPassShop>{});
        LoadTable(std::vector<DbBook>{});
        // Must come before DbUserSetting::Set(), which takes the settings from the current store.
        engine::PlayerPrefs::SetStore(&preferences_);
        DbUserSetting::Set();
        // Runs last, because the live rows are built from the design tables loaded above.
        NewPlayerTables();
    }

    void TearDown() override {
        using namespace Data;
        // The store is a member of this fixture, so the static pointer to it must not outlive the
        // test.
        engine::PlayerPrefs::SetStore(nullptr);
        DbSelector::SetCollectionChecker(EquipmentType::Weapon, nullptr);
        // SetUp installs no such source. Clearing it here covers a test that set one itself.
        DbPassShop::SetCreatedDateSource({});
        // The saved snapshot is static; a fresh one keeps the data of this test out of the next.
        UserInfo::saved = UserInfo();
    }

    // Every saved live table from its initial rows, as a new player's.
    static void NewPlayerTables() {
        // ForEach passes a type_identity tag for each table, which carries the type without
        // needing a row. Set is called on a temporary and works on the shared state of the table;
        // nullopt means there is no saved data.
        Data::SavedTables::ForEach([]<class Table>(std::type_identity<Table>) { Table().Set(std::nullopt); });
    }

    // Members are built before SetUp runs and destroyed in reverse order after TearDown. The
    // recorders are therefore in place when the first live row is created, and the engine outlives
    // everything declared below it.
    engine::Engine engine_;
    engine::MemoryPreferenceStore preferences_;
    NoCollectionDone collections_;
    UserDataTest::StatRulesRecorder stats_;
    UserDataTest::RulesRecorder rules_;
    CoreTest::SaveRecorder saves_;
    const Utils::SeamInstall<Data::ISnapshotDates> dates_{Data::SnapshotDates(), Data::UserInfo::Dates()};
    // The nickname the ranking display shows.
    struct NicknameStub final : Data::IProfileNames {
        std::string Nickname() const override { return name; }
        // Tests change the shown name by assigning to nickname_.name.
        std::string name;
    } nickname_;
    // Refers to nickname_, so it must stay declared after it: the stub then exists before it is
    // installed and outlives the installation.
    const Utils::SeamInstall<const Data::IProfileNames> names_{Data::ProfileNames(), nickname_};
};

// The text read as T and written again; nullopt when it does not read.
template <class T>
std::optional<std::string> Rewrite(std::string_view text) {
    const auto read = Data::ReadSaveText<T>(text);
    if (!read) return std::nullopt;
    return Data::WriteSaveText(*read);
}

}  // namespace SnapshotTest
