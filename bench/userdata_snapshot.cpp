// Saving and loading a late-game snapshot: every item owned and grown, a full quest and title
// book, huge amounts in the wallet and a long mail list; locally (six record texts) and through
// the server's column sets.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <type_traits>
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
#include "userdata/UserInfo.h"

namespace {

namespace fs = std::filesystem;
using namespace Data;
using platform::BigInteger;
using platform::json::Value;

constexpr int kItemsPerKind = 300;
constexpr int kQuests = 300;
constexpr int kTitles = 200;
constexpr int kRelics = 100;
constexpr int kMails = 3000;

class NoCollectionDone : public ICollectionChecker {
public:
    bool IsCollectionDone(const DbWisdomCollection&) const override { return false; }
};

// The design tables, written into a folder of this run's own and loaded from it.
class DesignTables {
public:
    DesignTables() {
        // Every table build logs its load step; the measurement wants none of it.
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        fs::create_directories(path_ / platform::nrbf::conventions::kAssetFolder);
        engine::Assets::SetRoot(path_);
        Load(Items<DbWeapon>());
        Load(Items<DbAccessory>());
        Load(Items<DbPet>());
        Load(Items<DbSkill>());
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
            quests[i].Cycle = static_cast<QuestCycleType>(i % 3);
        }
        Load(quests);
        std::vector<DbTitle> titles(kTitles);
        for (int i = 0; i < kTitles; ++i) {
            titles[i].Id = i + 1;
            titles[i].Goal = {10, 20, 30};
            titles[i].MaxLevel = 3;
        }
        Load(titles);
        std::vector<DbWisdomCollection> collections(kTitles);
        for (int i = 0; i < kTitles; ++i) collections[i].Id = i + 1;
        Load(collections);
        DbSelector::SetCollectionChecker(EquipmentType::Weapon, &collections_);
        std::vector<DbRelic> relics(kRelics);
        for (int i = 0; i < kRelics; ++i) relics[i].Id = i + 1;
        Load(relics);
        std::vector<DbCurrency> currencies;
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
        Load(std::vector<DbPlay>{});
        Load(std::vector<DbInAppShop>{});
        Load(std::vector<DbInGameShop>{});
        Load(std::vector<DbPassShop>{});
        Load(std::vector<DbAdBuff>{});
        Load(std::vector<DbBook>{});
    }
    ~DesignTables() { fs::remove_all(path_); }
    DesignTables(const DesignTables&) = delete;
    DesignTables& operator=(const DesignTables&) = delete;

private:
    template <class Row>
    static std::vector<Row> Items() {
        std::vector<Row> rows(kItemsPerKind);
        for (int i = 0; i < kItemsPerKind; ++i) {
            rows[i].Id = i + 1;
            rows[i].Awakening = 1;
            rows[i].PrevId = i;
            rows[i].NextId = i + 2;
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
        out.close();
        Row().Load();
    }

    fs::path path_ = fs::temp_directory_path() / ("bench-snapshot-" + std::to_string(::getpid()));
    NoCollectionDone collections_;
};

template <class Row>
typename Row::Rows OwnedItems() {
    typename Row::Rows rows;
    for (int id = 1; id <= kItemsPerKind; ++id) {
        rows.push_back(std::make_unique<Row>(id, id % 50 + 1, id % 6, id % 30 + 1));
    }
    return rows;
}

// The late-game player, built straight into the live tables: every saved table from its initial
// rows, then the late game's own rows.
void LateGameTables() {
    SavedTables::ForEach([]<class Table>(std::type_identity<Table>) { Table().Set(std::nullopt); });
    DbUserWisdom::Rows wisdom;
    wisdom.push_back(std::make_unique<DbUserWisdom>(80, 3'000'000'000, true, false));
    DbUserWisdom().Set(std::move(wisdom));
    DbUserWeapon().Set(OwnedItems<DbUserWeapon>());
    DbUserAccessory().Set(OwnedItems<DbUserAccessory>());
    DbUserSkill().Set(OwnedItems<DbUserSkill>());
    DbUserPet().Set(OwnedItems<DbUserPet>());
    DbUserNecklace().Set(OwnedItems<DbUserNecklace>());
    DbUserRelic::Rows relics;
    for (int id = 1; id <= kRelics; ++id) {
        relics.push_back(std::make_unique<DbUserRelic>(id, BigInteger::Pow(10, 40 + id) + id, id % 20));
    }
    DbUserRelic().Set(std::move(relics));
    auto level = std::make_unique<DbUserLevel>();
    level->Level.Load(2500);
    level->Exp.Load(BigInteger::Pow(10, 180) + 7);
    level->MaxPower.Load(BigInteger::Pow(10, 250) + 99);
    DbUserLevel::Rows levels;
    levels.push_back(std::move(level));
    DbUserLevel().Set(std::move(levels));

    DbUserCurrency::Values wallet;
    wallet.Money = {{CurrencyType::Dia, BigInteger::Pow(10, 30) + 1},
                    {CurrencyType::Gold, BigInteger::Pow(10, 300) + 3}};
    wallet.Stones = {{CurrencyType::WeaponGrowthStone, BigInteger::Pow(10, 200)},
                     {CurrencyType::AwakeningStone, BigInteger::Pow(10, 120)}};
    for (int item = 1; item <= 200; ++item) {
        wallet.BuyLog.emplace(1000 + item, item);
        wallet.Buy.push_back({1000 + item, item % 5});
    }
    const platform::DateTime sent(2024, 6, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc);
    for (int mail = 1; mail <= kMails; ++mail) {
        const bool shop = mail % 4 == 0;
        wallet.Mail.push_back({mail, 500 + mail, mail % 2 == 0, mail % 3 == 0, shop, sent, shop ? "GPA.3341-0000" : ""});
    }
    DbUserCurrency::Rows wallets;
    wallets.push_back(std::make_unique<DbUserCurrency>(0, wallet));
    DbUserCurrency().Set(std::move(wallets));
}

// Loaded once for every benchmark of the run.
const std::array<std::string, 6>& LateGameSave() {
    static DesignTables tables;
    static const std::array<std::string, 6> texts = [] {
        LateGameTables();
        UserInfo::WhenCreated(platform::DateTime(2024, 6, 3, 0, 0, 0, 0, platform::DateTimeKind::Utc));
        UserInfo& s = UserInfo::saved;
        return std::array<std::string, 6>{s.GetEquipments(), s.GetRecords(), s.GetRelic(),
                                          s.GetCurrency(),   s.GetInfo(),    s.GetAbility()};
    }();
    return texts;
}

void Require(bool ok, const char* what) {
    if (ok) return;
    std::cerr << what << '\n';
    std::exit(1);
}

void BM_SaveLocalRecords(benchmark::State& state) {
    const auto& texts = LateGameSave();
    std::size_t bytes = 0;
    for (const auto& text : texts) bytes += text.size();
    UserInfo& s = UserInfo::saved;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.GetEquipments());
        benchmark::DoNotOptimize(s.GetRecords());
        benchmark::DoNotOptimize(s.GetRelic());
        benchmark::DoNotOptimize(s.GetCurrency());
        benchmark::DoNotOptimize(s.GetInfo());
        benchmark::DoNotOptimize(s.GetAbility());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveLocalRecords)->Unit(benchmark::kMillisecond);

void BM_LoadLocalRecords(benchmark::State& state) {
    const auto& texts = LateGameSave();
    std::size_t bytes = 0;
    for (const auto& text : texts) bytes += text.size();
    UserInfo& s = UserInfo::saved;
    for (auto _ : state) {
        UserInfo::WhenLoad();
        Require(!s.LocalParse<Equipment>(texts[0]) && !s.LocalParse<Record>(texts[1]) &&
                    !s.LocalParse<Relic>(texts[2]) && !s.LocalParse<CurrencyInfo>(texts[3]) &&
                    !s.LocalParse<Info>(texts[4]) && !s.LocalParse<Ability>(texts[5]),
                "a local record does not read back");
        Require(!s.SetLiveTables(0, false), "the live tables refuse the snapshot");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_LoadLocalRecords)->Unit(benchmark::kMillisecond);

// The server write's column sets, as the backend client would serialise them.
void BM_SaveServerColumns(benchmark::State& state) {
    LateGameSave();
    UserInfo& s = UserInfo::saved;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::json::Serialize(s.GetEquipmentsToParam()));
        benchmark::DoNotOptimize(platform::json::Serialize(s.GetRecordsToParam()));
        benchmark::DoNotOptimize(s.GetRelic());
        benchmark::DoNotOptimize(s.GetCurrency());
        benchmark::DoNotOptimize(platform::json::Serialize(s.GetInfoParam()));
        benchmark::DoNotOptimize(s.GetAbility());
    }
}
BENCHMARK(BM_SaveServerColumns)->Unit(benchmark::kMillisecond);

void BM_LoadServerRows(benchmark::State& state) {
    LateGameSave();
    UserInfo& s = UserInfo::saved;
    const auto row = [](const char* column, std::string text) {
        Value columns = Value::EmptyObject();
        columns.Add(column, Value::String(std::move(text)));
        return columns;
    };
    const Value equipments = s.GetEquipmentsToParam();
    const Value records = s.GetRecordsToParam();
    const Value relic = row("relic", s.GetRelic());
    const Value currency = row("currency", s.GetCurrency());
    const Value info = *platform::json::Parse(platform::json::Serialize(s.GetInfoParam()));
    const Value ability = row("ability", s.GetAbility());
    for (auto _ : state) {
        UserInfo::WhenLoad();
        Require(!s.UserInfoParse<Equipment>(equipments) && !s.UserInfoParse<Record>(records) &&
                    !s.UserInfoParse<Relic>(relic) && !s.UserInfoParse<CurrencyInfo>(currency) &&
                    !s.UserNestedInfoParse(info) && !s.UserInfoParse<Ability>(ability),
                "a server row does not read back");
        Require(!s.SetLiveTables(0, false), "the live tables refuse the snapshot");
    }
}
BENCHMARK(BM_LoadServerRows)->Unit(benchmark::kMillisecond);

}  // namespace
