/*
 * Generates rows by formula, writes them as asset files into a temporary folder and loads them
 * from there, then fills the live user tables in memory. UsePlayer is the way in: its first call
 * makes the design tables, and a change of size rebuilds the player over the previous one. The
 * asset root, the tables and the stat rules are shared by the whole process, so one player stands
 * at a time. Design tables come before user tables, since the player's ids refer to their rows.
 */
#pragma once

#include <benchmark/benchmark.h>

// The design tables and the player of the save benchmarks: a late-game player (every item owned
// and grown, a full quest and title book, huge amounts in the wallet, a long mail list) and a
// typical mid-game one, built straight into the live tables.
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <type_traits>
#include <unistd.h>
#include <vector>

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
#include "engine/Assets.h"
#include "engine/Log.h"
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"
#include "platform/nrbf/Conventions.h"
#include "platform/nrbf/RowBinding.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/SavedTables.h"
#include "userdata/StatRules.h"
#include "userdata/UserInfo.h"

namespace bench {

namespace fs = std::filesystem;
using namespace Data;
using platform::BigInteger;
// Also the most items a player may own of a kind: OwnedItems hands out ids from 1 up to its count,
// and the design rows end at this id.
constexpr int kItemsPerKind = 300;  // of every design table; a player owns some of them
constexpr int kQuests = 300;
constexpr int kTitles = 200;
constexpr int kRelics = 100;

class NoCollectionDone : public ICollectionChecker {
public:
    bool IsCollectionDone(const DbWisdomCollection&) const override { return false; }
};

// The stat rules are not what is measured.
class NoStatRules final : public IStatRules {
public:
    void Apply(StatType) override {}
    void Disapply(StatType) override {}
    BigInteger CombatPower() const override { return 0; }
    BigInteger Attack() const override { return 0; }
    BigInteger Hp() const override { return 0; }
};

// The design tables, written into a folder of this run's own and loaded from it.
class DesignTables {
public:
    // The folder and the asset root come before the first Load, which writes into the one and has
    // the table read through the other.
    DesignTables() {
        // Every table build logs its load step; the measurement wants none of it.
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        fs::create_directories(path_ / platform::nrbf::conventions::kAssetFolder);
        engine::Assets::SetRoot(path_);
        Load(Items<DbWeapon>());
        Load(Items<DbAccessory>());
        Load(Items<DbPet>());
        Load(Items<DbSkill>());
        // Its id is the one Items puts into the Awakening field of each skill row. The three lists
        // run in parallel, six entries each, so a change to one needs the same change in the
        // others.
        DbSkillAwakening awakening;
        awakening.Id = 1;
        awakening.Levels = {10, 20, 30, 40, 50, 60};
        awakening.Options = std::vector<StatType>(6, StatType::Attack);
        awakening.Stats = {0, 1, 2, 3, 4, 5};
        Load(std::vector{awakening});
        std::vector<DbNecklace> necklaces(kItemsPerKind);
        for (int i = 0; i < kItemsPerKind; ++i) necklaces[i].Id = i + 1;
        Load(necklaces);
        std::vector<DbQuest> quests(kQuests);
        for (int i = 0; i < kQuests; ++i) {
            quests[i].Id = i + 1;
            // Spreads the quests evenly over the cycle values 0 to 2: ids 1, 2 and 3 take 0, 1 and
            // 2, id 4 starts at 0 again, which gives 100 quests to each.
            quests[i].Cycle = static_cast<QuestCycleType>(i % 3);
        }
        Load(quests);
        std::vector<DbTitle> titles(kTitles);
        for (int i = 0; i < kTitles; ++i) {
            titles[i].Id = i + 1;
            // One goal per level: the list's length and MaxLevel go together.
            titles[i].Goal = {10, 20, 30};
            titles[i].MaxLevel = 3;
        }
        Load(titles);
        // Sized by kTitles as well, so changing that constant resizes both tables.
        std::vector<DbWisdomCollection> collections(kTitles);
        for (int i = 0; i < kTitles; ++i) collections[i].Id = i + 1;
        Load(collections);
        DbSelector::SetCollectionChecker(EquipmentType::Weapon, &collections_);
        StatRules().Install(stats_);
        std::vector<DbRelic> relics(kRelics);
        for (int i = 0; i < kRelics; ++i) relics[i].Id = i + 1;
        Load(relics);
        std::vector<DbCurrency> currencies;
        // Holds each currency that PlayerTables puts into the wallet, with the stones under Stone
        // and the others under Money. The ticket and the pass have rows here but get no amount
        // there.
        for (const auto& [type, category] : {std::pair{CurrencyType::Dia, CurrencyCategoryType::Money},
                                             std::pair{CurrencyType::Gold, CurrencyCategoryType::Money},
                                             std::pair{CurrencyType::WeaponGrowthStone, CurrencyCategoryType::Stone},
                                             std::pair{CurrencyType::AwakeningStone, CurrencyCategoryType::Stone},
                                             std::pair{CurrencyType::PetDungeonTicket, CurrencyCategoryType::Ticket},
                                             std::pair{CurrencyType::LevelPass1, CurrencyCategoryType::Have}}) {
            DbCurrency row;
            row.Id = type;
            row.Category = category;
            currencies.push_back(row);
        }
        Load(currencies);
        // A vector without rows still writes a file and loads it; its type alone names the table.
        // The wallet's purchases, ids 1001 and up, therefore match no shop row.
        Load(std::vector<DbPlay>{});
        Load(std::vector<DbInAppShop>{});
        Load(std::vector<DbInGameShop>{});
        Load(std::vector<DbPassShop>{});
        Load(std::vector<DbAdBuff>{});
        Load(std::vector<DbBook>{});
    }
    ~DesignTables() {
        // The rules were installed by address, so they are taken out while stats_ still exists;
        // members end only after this body.
        StatRules().Uninstall();
        fs::remove_all(path_);
    }
    // A copy would name the same folder, and the first of the two to end would delete it and
    // uninstall the rules for both.
    DesignTables(const DesignTables&) = delete;
    DesignTables& operator=(const DesignTables&) = delete;

private:
    template <class Row>
    static std::vector<Row> Items() {
        std::vector<Row> rows(kItemsPerKind);
        for (int i = 0; i < kItemsPerKind; ++i) {
            rows[i].Id = i + 1;
            rows[i].Awakening = 1;
            // Links the rows into a chain by id: row 1 has previous 0 and next 2, row 300 has
            // previous 299 and next 301. The ids 0 and 301 belong to no row, so they mark the two
            // ends.
            rows[i].PrevId = i;
            rows[i].NextId = i + 2;
            // Decided at compile time, because the other row types need not have these fields for
            // the template to compile.
            if constexpr (std::is_same_v<Row, DbSkill>) {
                rows[i].SkillTarget = "Number:3:1";
                rows[i].ToDo = {"Attack:120"};
            }
        }
        return rows;
    }

    template <class Row>
    void Load(const std::vector<Row>& rows) const {
        const auto bytes = platform::nrbf::WriteRows(Row::Binding(), rows);
        const fs::path file =
            path_ / platform::nrbf::conventions::kAssetFolder / (Row::Binding().Schema().assetName + ".bytes");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closed before the load, or the last bytes could still sit in the stream's buffer and the
        // table would read a cut-off file.
        out.close();
        Row().Load();
    }

    // The process id keeps runs at the same time out of each other's folder.
    fs::path path_ = fs::temp_directory_path() / ("bench-snapshot-" + std::to_string(::getpid()));
    NoCollectionDone collections_;
    NoStatRules stats_;
};

// How much a player owns.
struct PlayerSize {
    int items;  // of each kind
    int relics;
    int mails;
    int buys;         // shop rows bought
    // Used as a power of ten: 40 gives 10^40 + 3, a number of 41 digits.
    int moneyDigits;  // of the gold
};
// Being inline, each size has a single address in the program, which UsePlayer compares to tell
// the sizes apart.
inline constexpr PlayerSize kLateGame{kItemsPerKind, kRelics, 3000, 200, 300};
inline constexpr PlayerSize kMidGame{60, 20, 100, 30, 40};

template <class Row>
typename Row::Rows OwnedItems(int count) {
    typename Row::Rows rows;
    // The remainders vary the fields yet repeat exactly from run to run: id 60 gives 11, 0 and 1.
    // A count of zero gives an empty table.
    for (int id = 1; id <= count; ++id) {
        rows.push_back(std::make_unique<Row>(id, id % 50 + 1, id % 6, id % 30 + 1));
    }
    return rows;
}

// The player, built straight into the live tables: every saved table from its initial rows, then
// the player's own rows.
inline void PlayerTables(const PlayerSize& size) {
    // Has to run first, as it would wipe whatever was set before it. It also clears what an
    // earlier player of another size left behind.
    SavedTables::ForEach([]<class Table>(std::type_identity<Table>) { Table().Set(std::nullopt); });
    DbUserWisdom::Rows wisdom;
    wisdom.push_back(std::make_unique<DbUserWisdom>(80, 3'000'000'000, true, false));
    DbUserWisdom().Set(std::move(wisdom));
    DbUserWeapon().Set(OwnedItems<DbUserWeapon>(size.items));
    DbUserAccessory().Set(OwnedItems<DbUserAccessory>(size.items));
    DbUserSkill().Set(OwnedItems<DbUserSkill>(size.items));
    DbUserPet().Set(OwnedItems<DbUserPet>(size.items));
    DbUserNecklace().Set(OwnedItems<DbUserNecklace>(size.items));
    DbUserRelic::Rows relics;
    for (int id = 1; id <= size.relics; ++id) {
        // Each relic's amount is ten times larger than the one before, apart from the small id
        // added: relic 1 gets 10^41 + 1, relic 100 gets 10^140 + 100.
        relics.push_back(std::make_unique<DbUserRelic>(id, BigInteger::Pow(10, 40 + id) + id, id % 20));
    }
    DbUserRelic().Set(std::move(relics));
    auto level = std::make_unique<DbUserLevel>();
    // These values do not depend on the size, so both players share the same level row, just as
    // they share the stone amounts below.
    level->Level.Load(2500);
    level->Exp.Load(BigInteger::Pow(10, 180) + 7);
    level->MaxPower.Load(BigInteger::Pow(10, 250) + 99);
    DbUserLevel::Rows levels;
    levels.push_back(std::move(level));
    DbUserLevel().Set(std::move(levels));

    DbUserCurrency::Values wallet;
    wallet.Money = {{CurrencyType::Dia, BigInteger::Pow(10, 30) + 1},
                    {CurrencyType::Gold, BigInteger::Pow(10, size.moneyDigits) + 3}};
    wallet.Stones = {{CurrencyType::WeaponGrowthStone, BigInteger::Pow(10, 200)},
                     {CurrencyType::AwakeningStone, BigInteger::Pow(10, 120)}};
    for (int item = 1; item <= size.buys; ++item) {
        wallet.BuyLog.emplace(1000 + item, item);
        // Purchase 7 is logged as 1007 with 7 and listed as 1007 with 2; every fifth purchase is
        // listed with 0.
        wallet.Buy.push_back({1000 + item, item % 5});
    }
    // A fixed time, so the mails are the same in each run.
    const platform::DateTime sent(2024, 6, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc);
    for (int mail = 1; mail <= size.mails; ++mail) {
        // Every fourth mail is a shop mail, and only those carry the text in the last field. Mail
        // 12 has all three flags set, mail 1 has none.
        const bool shop = mail % 4 == 0;
        wallet.Mail.push_back(
            {mail, 500 + mail, mail % 2 == 0, mail % 3 == 0, shop, sent, shop ? "GPA.3341-0000" : ""});
    }
    DbUserCurrency::Rows wallets;
    wallets.push_back(std::make_unique<DbUserCurrency>(0, wallet));
    DbUserCurrency().Set(std::move(wallets));
}

// The benchmark's player size by its argument: 0 the mid-game one, else the late-game one.
inline const PlayerSize& SizeOf(const benchmark::State& state) { return state.range(0) == 0 ? kMidGame : kLateGame; }

// The snapshot of a player of that size created at `now`, built once per size for the design
// tables of the run.
inline void UsePlayer(const PlayerSize& size, platform::DateTime now) {
    // Made on the first call, before any player, and kept until the program exits, when its folder
    // is removed.
    static DesignTables tables;
    static const PlayerSize* built = nullptr;
    // Compares addresses, not values, so pass one of the two constants. When the size is already
    // in place, `now` is ignored and the earlier creation time stands.
    if (built == &size) return;
    PlayerTables(size);
    UserInfo::WhenCreated(now);
    built = &size;
}

}  // namespace bench
