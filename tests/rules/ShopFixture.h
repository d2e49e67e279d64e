/*
 * Lays a small shop over the wallet fixture: rows built in code, known to the tests by the id
 * constants, and recorders that take the place of the wallet's screens. SetUp runs the wallet
 * fixture first, loads the design tables, empties the player's wallet and then points the
 * installed wallet parts at the fixture's recorder and scheduler. A test gives currency, acts
 * through Wallet() and reads the outcome from the wallet row and the recorders, with time moved by
 * Advance. The notes beside the id constants repeat what LoadShopTables loads, so the two have to
 * be changed together.
 */
#pragma once

// The shop, pass and claim tests' fixture: the wallet fixture with priced and free products, a
// store product, one-time packages, a drop-event product, VIP rows, three promotions, the level
// pass ladder, a book, and recorders for the wallet's screens.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SteppedScheduler.h"
#include "WalletFixture.h"
#include "data/DbBook.h"
#include "data/DbDropEventShop.h"
#include "data/DbInAppShop.h"
#include "data/DbInGameShop.h"
#include "data/DbLevelPass.h"
#include "data/DbPlay.h"
#include "data/DbPromotion.h"
#include "data/DbVIP.h"
#include "engine/Engine.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserPass.h"

namespace ShopTest {

using namespace WalletTest;
using Data::DbReward;

// Shows nothing and keeps each call in order, so a test can check both what was shown and how
// often.
class ScreenRecorder final : public Controller::IWalletScreens {
public:
    void ShowOncePackage(const Data::DbInAppShop& row) override { packages.push_back(row.Id); }
    void ShowToast(std::int32_t textId) override { toasts.push_back(textId); }
    void ShowRewardToast(std::int32_t textId, const std::vector<DbReward>& lines) override {
        // The lines arrive by reference and are copied, so they can be checked after the call that
        // showed them has ended.
        rewardToasts.emplace_back(textId, lines);
    }

    std::vector<std::int32_t> packages;
    std::vector<std::int32_t> toasts;
    std::vector<std::pair<std::int32_t, std::vector<DbReward>>> rewardToasts;
};

// Product ids.
inline constexpr std::int32_t kGrowingPrice = 501;  // 100 Gold + 50 a purchase, 5 a day, 10 Dia
// The row does carry a limit of 3, which its Infinite renewal leaves without effect.
inline constexpr std::int32_t kUnlimited = 502;     // 1 Gold, no limit
// Its price type is Ad with a price of 0, and it can be bought once.
inline constexpr std::int32_t kCostume = 503;       // costume 4, for an advertisement
inline constexpr std::int32_t kDiaPriced = 504;     // 30 Dia for 1000 Gold, weekly 2
// What makes it free is the product id DbInAppShop::kFreeProductId; in limit and renewal it is
// like the store package below.
inline constexpr std::int32_t kFreePackage = 701;   // free one-time package of stage 5, 1 to buy
inline constexpr std::int32_t kStorePackage = 702;  // store one-time package of stage 6
// Belongs to no stage and pays 3000 Dia, once.
inline constexpr std::int32_t kStoreProduct = 1026;
inline constexpr std::int32_t kDropProduct = 801;  // 20 event money for 7 Dia, 2 a day

// Rewards are texts such as "Dia:10", a currency and a count. A costume has its id in between:
// "Costume:4:1" is one of costume 4.
inline Data::DbInGameShop InGame(std::int32_t id, Data::CurrencyType priceType, std::int32_t price,
                                 std::int32_t increase, Data::RenewalType renewal, std::int32_t limit,
                                 std::vector<std::string> rewards) {
    Data::DbInGameShop row;
    row.Id = id;
    row.Category = Data::ShopCategoryType::Normal;
    row.PriceType = priceType;
    row.Price = price;
    row.IncreasePrice = increase;
    row.RenewalInterval = renewal;
    row.BuyLimit = limit;
    row.Rewards = std::move(rewards);
    return row;
}

// Every row made here can be bought once and never renews, so a test needing a store product with
// another limit has to change the row afterwards.
inline Data::DbInAppShop InApp(std::int32_t id, std::string productId, Data::ShopCategoryType category,
                               std::int32_t unlockStage, std::vector<std::string> rewards) {
    Data::DbInAppShop row;
    row.Id = id;
    row.ProductId = std::move(productId);
    row.Category = category;
    row.UnlockStage = unlockStage;
    row.RenewalInterval = Data::RenewalType::OnlyOnce;
    row.BuyLimit = 1;
    row.Platform = Data::PlatformType::All;
    row.Rewards = std::move(rewards);
    return row;
}

// Level pass 1 is rows 0 to 2 (levels 1 to 3), level pass 2 rows 3 and 4 (levels 4 and 5);
// every free reward is 10 Dia, every premium one 100 Gold.
inline std::vector<Data::DbLevelPass> LevelPassRows() {
    std::vector<Data::DbLevelPass> rows;
    for (std::int32_t id = 0; id < 5; ++id) {
        Data::DbLevelPass row;
        row.Id = id;
        // Ids 0, 1 and 2 go to the first pass, 3 and 4 to the second.
        row.PassType = id < 3 ? CurrencyType::LevelPass1 : CurrencyType::LevelPass2;
        row.NeedLevel = id + 1;
        row.FreeRewardType = CurrencyType::Dia, row.FreeRewardCounts = 10;
        row.PremiumRewardType = CurrencyType::Gold, row.PremiumRewardCounts = 100;
        // The chain runs on across the two passes: row 2 of the first points to row 3 of the
        // second, and only row 4 ends it with -1. Code that walks one pass has to look at PassType
        // and not just at NextId.
        row.NextId = id < 4 ? id + 1 : -1;
        rows.push_back(row);
    }
    return rows;
}

// Each row covers one case of the shop rules. Tests rely on the exact prices, limits and rewards,
// so a changed number here moves the expected sums there.
inline void LoadShopTables() {
    using namespace Data;
    using UserDataTest::LoadTable;
    using enum CurrencyType;
    using Category = CurrencyCategoryType;
    // Every currency the tables below pay as a reward has its row and category here. Ad, the price
    // type of the costume product, has none.
    LoadTable(std::vector{CurrencyRow(Dia, Category::Money), CurrencyRow(Gold, Category::Money),
                          CurrencyRow(Passion, Category::Money), CurrencyRow(DropEventMoney, Category::Money),
                          CurrencyRow(GuildGold, Category::Money), CurrencyRow(WeaponGrowthStone, Category::Stone),
                          CurrencyRow(AccessoryGrowthStone, Category::Stone),
                          CurrencyRow(PetGrowthStone, Category::Stone), CurrencyRow(LevelPoint, Category::Etc),
                          CurrencyRow(NormalBook1, Category::Book), CurrencyRow(VipBenefit, Category::Have),
                          CurrencyRow(SVipBenefit, Category::Have), CurrencyRow(Bookshelf1, Category::Have),
                          CurrencyRow(Bookshelf2, Category::Have), CurrencyRow(Bookshelf3, Category::Have),
                          CurrencyRow(LevelPass1, Category::Have), CurrencyRow(LevelPass2, Category::Have),
                          CurrencyRow(Pet, Category::None), CurrencyRow(Costume, Category::None)});
    // The growing product costs 100 + 50 for each purchase already made in its period: 100, 150,
    // 200, and 300 for the fifth and last of a day.
    LoadTable(std::vector{InGame(kGrowingPrice, Gold, 100, 50, RenewalType::Daily, 5, {"Dia:10"}),
                          InGame(kUnlimited, Gold, 1, 0, RenewalType::Infinite, 3, {"WeaponGrowthStone:1"}),
                          InGame(kCostume, Ad, 0, 0, RenewalType::OnlyOnce, 1, {"Costume:4:1"}),
                          InGame(kDiaPriced, Dia, 30, 0, RenewalType::Weekly, 2, {"Gold:1000"})});
    LoadTable(std::vector{InApp(kFreePackage, DbInAppShop::kFreeProductId, ShopCategoryType::Unlock, 5, {"Gold:500"}),
                          InApp(kStorePackage, "pack.702", ShopCategoryType::Unlock, 6, {"Dia:300"}),
                          InApp(kStoreProduct, "newbie.1026", ShopCategoryType::Package, 0, {"Dia:3000"})});
    DbDropEventShop drop;
    drop.Id = kDropProduct, drop.Price = 20, drop.RenewalInterval = RenewalType::Daily, drop.BuyLimit = 2;
    drop.RewardType = Dia, drop.RewardCount = 7;
    LoadTable(std::vector{drop});
    std::vector<DbVIP> vip;
    std::vector<DbSVIP> svip;
    // Grade 2, for example, gets a TicketCount of 200, "Gold:2000" and five stones. The stones are
    // the same at each grade, and grade 5 ends both chains with -1.
    for (std::int32_t grade = 1; grade <= 5; ++grade) {
        DbVIP v;
        v.Id = v.Grade = grade, v.TicketCount = grade * 100, v.NextId = grade < 5 ? grade + 1 : -1;
        vip.push_back(v);
        DbSVIP s;
        s.Id = s.Grade = grade, s.Rewards = {"Gold:" + std::to_string(grade * 1000), "PetGrowthStone:5"};
        s.NextId = grade < 5 ? grade + 1 : -1;
        svip.push_back(s);
    }
    LoadTable(vip);
    LoadTable(svip);
    std::vector<DbPromotion> promotions;
    for (std::int32_t rank = 1; rank <= 3; ++rank) {
        DbPromotion row;
        // Rank 2 alone comes with a costume, and it is costume 4, the one that product 503 sells;
        // so the costume can be owned without the shop. Salaries are 10, 20 and 30.
        row.Id = rank, row.Salary = rank * 10, row.CostumeId = rank == 2 ? 4 : 0;
        promotions.push_back(row);
    }
    LoadTable(promotions);
    std::vector<DbPlay> play;
    // The list takes its element type from the one entry that names std::pair; the plain braces
    // convert to it. At least one entry has to keep that name, or the loop does not compile.
    for (const auto& [type, value] : {std::pair{PlayType::FreePassion, 5.7F},
                                      {PlayType::DungeonTicketMaxCharging, 0.F},
                                      {PlayType::DungeonTicketCharging, 0.F},
                                      {PlayType::DungeonTicketMaxHave, 0.F}}) {
        DbPlay row;
        row.Id = type, row.Value = value;
        play.push_back(row);
    }
    LoadTable(play);
    LoadTable(LevelPassRows());
    DbBook book;
    // The least and greatest stone counts are equal, which fixes the stones at 3, while the pets
    // can still be 0 or 1.
    book.Id = NormalBook1, book.MinPetCount = 0, book.MaxPetCount = 1, book.MinStoneCount = 3, book.MaxStoneCount = 3;
    LoadTable(std::vector{book});
}

// Tests work with the wallet through the helpers below; the objects it calls back into are members
// here and live as long as the test.
class ShopFixture : public WalletFixture {
public:
    void SetUp() override {
        // The base goes first: where both layers set the same table or part, the values set below
        // are the ones that stay.
        WalletFixture::SetUp();
        LoadShopTables();
        Data::DbUserCurrency().Set(std::nullopt);
        // These are plain pointers to members of the fixture, so the wallet may use them only
        // while the fixture lives.
        Controller::WalletParts::Installed().screens = &screens_;
        Controller::WalletParts::Installed().scheduler = &scheduler_;
        Wallet().dayDiff = 0;
    }

    void TearDown() override {
        // Pending routines are dropped before the base takes its part down, so no countdown is
        // left to run against a wallet that is going away.
        scheduler_.KillAll();
        WalletFixture::TearDown();
    }

    // New tables and recorders, for one case of a table.
    void FreshShop() {
        // A countdown left from the previous case would otherwise fire during the next one. The
        // clock is not set back; it runs on from where the last case left it.
        scheduler_.KillAll();
        Fresh();
        // The recorder is cleared in place and not replaced, so the pointer installed in SetUp
        // stays good.
        screens_ = {};
    }

    // However many seconds are given, they pass as a single frame with a single tick. A routine
    // that needs several frames needs several calls.
    void Advance(double seconds) { scheduler_.Advance(seconds); }

    // Goes through the wallet's own reward path instead of writing the balance. The last argument
    // is 0 here; for a costume reward it carries the costume's id.
    static void Give(CurrencyType currency, std::int64_t count) { Wallet().GetReward(currency, count, 0); }
    // The id must be one that LoadShopTables loads, as the row is dereferenced at once.
    static const Data::DbInGameShop& InGameRow(std::int32_t id) { return *Data::DbInGameShop::Get(id); }
    static const Data::DbInAppShop& InAppRow(std::int32_t id) { return *Data::DbInAppShop::Get(id); }

    // A level pass record, as the load adds one for a pass on sale.
    static Data::DbUserPass& AddLevelPass(std::int32_t progress) {
        Data::DbUserCurrency& wallet = WalletRow();
        // Both reward marks start at kNoneRewarded, so neither the free nor the premium side has
        // been claimed at any level, whatever progress is given.
        auto pass = std::make_shared<Data::DbUserPass>(Data::PassType::LevelPass, Data::DbUserPass::kNoneRewarded,
                                                       Data::DbUserPass::kNoneRewarded, progress, 0);
        // The wallet's list shares ownership of the record, which keeps the returned reference
        // good after the local pointer goes. Emptying or replacing the wallet ends that.
        wallet.Pass.Add(std::make_unique<Data::DbField<std::shared_ptr<Data::DbUserPass>>>(pass, 0, &wallet));
        return *pass;
    }

    // The wallet's countdowns run on the engine's scheduler.
    engine::Engine engine_;
    ScreenRecorder screens_;
    RulesTest::SteppedScheduler scheduler_;
};

}  // namespace ShopTest
