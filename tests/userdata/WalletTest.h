/*
 * Small builders turn a few arguments into design rows, and SetUp loads them into the shared
 * tables before each test, so a test reloads just the table it wants to differ. SetUp makes no
 * wallet: a test calls NewWallet for a player without a save or LoadWallet for given values, then
 * reaches the row through Wallet. Countdowns advance when Seconds steps the engine. The recorders
 * and the dates stub live as long as the fixture.
 */
#pragma once

// The wallet tests' fixture: a running engine for the countdowns, the design tables the wallet
// reads built from rows of the test, the snapshot's reset date held by the fixture, and every
// hook slot emptied afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResetDatesStub.h"
#include "RulesRecorder.h"
#include "StatRulesRecorder.h"
#include "UserDataTest.h"
#include "core/SaveRecorder.h"
#include "data/DbAdBuff.h"
#include "data/DbBook.h"
#include "data/DbCostumePass.h"
#include "data/DbCurrency.h"
#include "data/DbInAppShop.h"
#include "data/DbInGameShop.h"
#include "data/DbLevelPass.h"
#include "data/DbPassShop.h"
#include "data/DbPlay.h"
#include "data/DbSoulPass.h"
#include "data/DbSoulPassShop.h"
#include "data/DbStagePass.h"
#include "engine/Engine.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/WalletHooks.h"

namespace WalletTest {

using Data::CurrencyCategoryType;
using Data::CurrencyType;
using Data::DbUserCurrency;
using platform::DateTime;
using UserDataTest::Utc;

inline Data::DbCurrency Currency(CurrencyType type, int initial, CurrencyCategoryType category) {
    Data::DbCurrency row;
    row.Id = type;
    row.InitialValue = initial;
    row.Category = category;
    return row;
}

inline Data::DbPlay Play(Data::PlayType type, float value) {
    Data::DbPlay row;
    row.Id = type;
    row.Value = value;
    return row;
}

// The rewards are taken by value and moved into the row; without them the product grants nothing.
inline Data::DbInAppShop InAppProduct(int id, Data::RenewalType renewal, std::vector<std::string> rewards = {}) {
    Data::DbInAppShop row;
    row.Id = id;
    row.RenewalInterval = renewal;
    row.Rewards = std::move(rewards);
    return row;
}

inline Data::DbInGameShop InGameProduct(int id, Data::RenewalType renewal) {
    Data::DbInGameShop row;
    row.Id = id;
    row.RenewalInterval = renewal;
    return row;
}

// The one reward is the pass itself, as text of currency and amount: for StagePass1 it reads
// "StagePass1:1". A resetDay of 0 suits conditions that do not count days.
inline Data::DbPassShop PassProduct(int id, CurrencyType pass, Data::PassCondition condition, int resetDay = 0) {
    Data::DbPassShop row;
    row.Id = id;
    row.PassType = pass;
    row.Condition = condition;
    row.Rewards = {Utils::EnumToString(pass) + ":1"};
    row.ResetDay = resetDay;
    return row;
}

// The season's end is not stored: it has to follow from the start, kept as text, and the number of
// days.
inline Data::DbSoulPassShop SoulSeason(int id, const char* start, int days) {
    Data::DbSoulPassShop row;
    row.Id = id;
    row.PassType = CurrencyType::SoulPass;
    row.StartDate = start;
    row.ResetDay = days;
    return row;
}

// NextId is always the following id, so the rows of a tier need consecutive ids to form a chain.
// Row 3 points to 4 whether or not the test builds a row 4.
inline Data::DbLevelPass LevelPassRow(int id, CurrencyType tier, int level) {
    Data::DbLevelPass row;
    row.Id = id;
    row.PassType = tier;
    row.NeedLevel = level;
    row.NextId = id + 1;
    return row;
}

inline Data::DbAdBuff AdBuffRow(Data::AdBuffType type, Data::StatType stat, int duration) {
    Data::DbAdBuff row;
    row.Id = type;
    row.BuffType = stat;
    row.Duration = duration;
    row.LimitPerDay = 5;
    return row;
}

inline Data::DbBook BookRow(CurrencyType type, int seconds) {
    Data::DbBook row;
    row.Id = type;
    row.Time = seconds;
    return row;
}

class WalletFixture : public ::testing::Test {
protected:
    void SetUp() override {
        using UserDataTest::LoadTable;
        using enum CurrencyType;
        // Initial amounts differ between categories (100, 5, 3, 1), so a new wallet that took the
        // wrong row's amount would show it.
        LoadTable<Data::DbCurrency>({Currency(Dia, 100, CurrencyCategoryType::Money),
                                     Currency(Gold, 0, CurrencyCategoryType::Money),
                                     Currency(AwakeningStone, 5, CurrencyCategoryType::Stone),
                                     Currency(AwakeningDungeonTicket, 3, CurrencyCategoryType::Ticket),
                                     Currency(PetDungeonTicket, 3, CurrencyCategoryType::Ticket),
                                     Currency(WeaponSummonTicket, 0, CurrencyCategoryType::Ticket),
                                     Currency(SealedBook1, 0, CurrencyCategoryType::Book),
                                     Currency(LevelPoint, 0, CurrencyCategoryType::Etc),
                                     Currency(Bookshelf1, 1, CurrencyCategoryType::Have),
                                     Currency(LevelPass1, 0, CurrencyCategoryType::Have),
                                     Currency(LevelPass2, 0, CurrencyCategoryType::Have),
                                     Currency(StagePass1, 0, CurrencyCategoryType::Have),
                                     Currency(SoulPass, 0, CurrencyCategoryType::Have),
                                     Currency(Exp, 0, CurrencyCategoryType::None)});
        SetPlay(2, 5, 10);
        LoadTable<Data::DbInAppShop>({InAppProduct(2001, Data::RenewalType::Daily),
                                      InAppProduct(2002, Data::RenewalType::Weekly),
                                      InAppProduct(2003, Data::RenewalType::Monthly),
                                      InAppProduct(2004, Data::RenewalType::OnlyOnce)});
        // Id 2001 is in both shops, daily in the one above and monthly here, so a lookup in the
        // wrong shop gives a different renewal.
        LoadTable<Data::DbInGameShop>({InGameProduct(1001, Data::RenewalType::Daily),
                                       InGameProduct(2001, Data::RenewalType::Monthly)});
        // Loaded empty because the tables outlast a test: rows that an earlier one loaded would
        // otherwise still be there.
        LoadTable<Data::DbPassShop>({});
        LoadTable<Data::DbSoulPassShop>({});
        LoadTable<Data::DbCostumePass>({});
        LoadTable<Data::DbLevelPass>({});
        LoadTable<Data::DbStagePass>({});
        LoadTable<Data::DbSoulPass>({});
        LoadTable<Data::DbAdBuff>({});
        LoadTable<Data::DbBook>({});
        // Reads created_ at each call, so a test can change the date after SetUp.
        Data::DbPassShop::SetCreatedDateSource([this] { return created_; });
    }

    void TearDown() override {
        // The source captured this fixture, so it must be gone before the fixture is destroyed.
        Data::DbPassShop::SetCreatedDateSource({});
    }

    // The dungeon ticket tuning: charged per day, most charged at once, most held.
    static void SetPlay(float charging, float maxCharging, float maxHave) {
        using enum Data::PlayType;
        // A load brings the whole table, so the last two rows are repeated here; without them a
        // test that changes the ticket tuning would lose them.
        UserDataTest::LoadTable<Data::DbPlay>({Play(DungeonTicketCharging, charging),
                                               Play(DungeonTicketMaxCharging, maxCharging),
                                               Play(DungeonTicketMaxHave, maxHave),
                                               Play(BookReduceTimeByAd, 600), Play(FreePassion, 100)});
    }

    static DbUserCurrency& Wallet() { return DbUserCurrency::Wallet(); }
    // No saved rows at all, as for a first start, so the table makes its initial wallet.
    static void NewWallet() { DbUserCurrency().Set(std::nullopt); }
    // The table takes ownership of the rows; the wallet is a single one, with id 0.
    static void LoadWallet(const DbUserCurrency::Values& values) {
        DbUserCurrency::Rows saved;
        saved.push_back(std::make_unique<DbUserCurrency>(0, values));
        DbUserCurrency().Set(std::move(saved));
    }

    // Runs the timed routines for this many real seconds, one frame a second.
    void Seconds(int count) {
        // Steps of one second rather than one long step: Seconds(3) gives the routines three
        // frames.
        for (int i = 0; i < count; ++i) engine_.Step(1.f);
    }

    // Declared first and so destroyed last: the engine is still there while the recorders go.
    engine::Engine engine_;
    UserDataTest::StatRulesRecorder stats_;
    UserDataTest::RulesRecorder rules_;
    CoreTest::SaveRecorder saves_;
    // Both dates stand before dates_, whose initialiser uses them, since members are initialised
    // in the order of declaration.
    DateTime resetDate_;
    DateTime levelResetDate_;
    // The level date is passed first, the reverse of the order in which the two are declared.
    UserDataTest::ResetDatesStub dates_{levelResetDate_, resetDate_};
    DateTime created_ = Utc(2024, 1, 1);
};

}  // namespace WalletTest
