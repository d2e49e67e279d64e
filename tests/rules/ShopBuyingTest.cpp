// Shop deliveries: growing prices and their renewal reset, buy limits, an owned costume, store
// products refused on this build, the drop-event shop, one-time package windows and the daily
// VIP and SVIP rewards.
#include "ShopFixture.h"
#include "userdata/DbUserBuying.h"
#include "userdata/ResetDatesStub.h"

namespace ShopTest {
namespace {

using enum CurrencyType;
using UserDataTest::Utc;

// Adds no state of its own. gtest builds a new fixture object for each test, so the recorders
// start empty and a count checked here covers one test alone.
class ShopBuyingTest : public ShopFixture {};

// With 1000 Gold in hand the three purchases cost 100 + 150 + 200 = 450, so the wallet never runs
// short and the growing price alone decides what is paid.
TEST_F(ShopBuyingTest, PricesGrowWithEachPurchaseAndStartOverAfterTheRenewal) {
    platform::DateTime levelReset = Utc(2026, 3, 2);
    platform::DateTime currencyReset = Utc(2026, 3, 2);
    UserDataTest::ResetDatesStub dates(levelReset, currencyReset);
    Give(Gold, 1000);
    const auto& product = InGameRow(kGrowingPrice);
    std::vector<BigInteger> paid;
    for (int i = 0; i < 3; ++i) {
        // The price is measured as the drop in the balance, not read from GetPrice, so the check
        // covers what Buy really takes.
        const BigInteger before = Money(Gold);
        ASSERT_TRUE(Wallet().Buy(product));
        paid.push_back(before - Money(Gold));
    }
    EXPECT_EQ(paid, (std::vector{BigInteger(100), BigInteger(150), BigInteger(200)}));
    EXPECT_EQ(Money(Dia), BigInteger(30));
    // The row allows five purchases a day and three are used.
    EXPECT_EQ(Wallet().CanBuyCount(product), 2);

    // One second past midnight on the day after the reset dates, with one day passed, is enough to
    // renew a daily product.
    WalletRow().HandleDayDiff(Utc(2026, 3, 3, 0, 0, 1), 1);
    EXPECT_EQ(Wallet().GetBuyCount(kGrowingPrice), 0);
    // The price follows the count of the current period and not the lifetime log: with the count
    // back at 0 it is 100 again, although three purchases stay logged.
    EXPECT_EQ(Wallet().GetPrice(product), 100);
    // The lifetime log is never reset.
    EXPECT_EQ(WalletRow().BuyLog.at(kGrowingPrice), 3);
    // The list is read after the renewal and still holds exactly three entries, one for each
    // purchase, so the renewal adds no save reason.
    EXPECT_EQ(save_.reasons, (std::vector<std::string>(3, "PURCHASE")));
}

TEST_F(ShopBuyingTest, AWeeklyProductKeepsItsCountOverANewDayAndStartsOverOnMonday) {
    platform::DateTime levelReset = Utc(2026, 3, 3);  // a Tuesday
    platform::DateTime currencyReset = Utc(2026, 3, 3);
    UserDataTest::ResetDatesStub dates(levelReset, currencyReset);
    Give(Dia, 100);
    // The product costs 30 of the 100 Dia, and DiaUse below records that same 30 as spent.
    ASSERT_TRUE(Wallet().Buy(InGameRow(kDiaPriced)));
    EXPECT_EQ(WalletRow().DiaUse, BigInteger(30));
    // Wednesday lies in the same week as the reset date, so a change of day alone must leave a
    // weekly count at 1.
    WalletRow().HandleDayDiff(Utc(2026, 3, 4), 1);
    EXPECT_EQ(Wallet().GetBuyCount(kDiaPriced), 1);
    // 9 March is the next Monday, five days after the previous call. The new week clears the
    // count, although a full seven days have not passed since the purchase.
    WalletRow().HandleDayDiff(Utc(2026, 3, 9), 5);
    EXPECT_EQ(Wallet().GetBuyCount(kDiaPriced), 0);
}

// Takes three reasons apart: a renewal type without a limit, a limit not yet used, and a costume
// the player already has.
TEST_F(ShopBuyingTest, PurchasesLeftFollowTheLimitTheRenewalAndAnOwnedCostume) {
    Give(Gold, 100);
    const auto& unlimited = InGameRow(kUnlimited);
    // The row carries a BuyLimit of 3, yet all five purchases must pass: with Infinite renewal the
    // limit is not applied.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Wallet().Buy(unlimited));
    // For an unlimited product the result is 1 however many were bought, so it means "can be
    // bought", not a number of purchases left.
    EXPECT_EQ(Wallet().CanBuyCount(unlimited), 1);

    const auto& costume = InGameRow(kCostume);
    EXPECT_EQ(Wallet().CanBuyCount(costume), 1);
    EXPECT_TRUE(Wallet().CanBuy(costume));
    // The costume comes from a reward and not from the shop, so the product's own count is still
    // 0. Owning costume 4 is then the one thing that turns CanBuyCount from 1 to 0.
    Wallet().GetReward(Costume, 1, 4);
    EXPECT_EQ(Wallet().CanBuyCount(costume), 0);
    EXPECT_FALSE(Wallet().CanBuy(costume));
    EXPECT_FALSE(Wallet().Buy(costume));
}

TEST_F(ShopBuyingTest, AShortPriceChangesNothing) {
    // One Gold less than the first price of 100, the closest amount that must still be refused.
    Give(Gold, 99);
    const auto& product = InGameRow(kGrowingPrice);
    EXPECT_FALSE(Wallet().CanBuy(product));
    EXPECT_FALSE(Wallet().Buy(product));
    EXPECT_EQ(Money(Gold), BigInteger(99));
    EXPECT_EQ(Money(Dia), BigInteger(0));
    // The refusal has to come before a purchase record is made: not even a record with a count of
    // 0 may be left behind.
    EXPECT_EQ(Wallet().GetBuying(kGrowingPrice), nullptr);
    EXPECT_TRUE(save_.reasons.empty());
}

// The limit is not what stops this product: CanBuyCount still reports 1 while IsAvailable is
// false, and CanBuy and Buy must both follow the latter.
TEST_F(ShopBuyingTest, StoreProductsAreUnavailableAndGrantNothing) {
    const auto& product = InAppRow(kStoreProduct);
    EXPECT_FALSE(CurrencyController::IsAvailable(product));
    EXPECT_EQ(Wallet().CanBuyCount(product), 1);
    EXPECT_FALSE(Wallet().CanBuy(product));
    // The follow-up fails the test if it runs at all, so a refused purchase may not call it even
    // to report the failure.
    EXPECT_FALSE(Wallet().Buy(product, [] { FAIL() << "no follow-up for a refused product"; }));
    EXPECT_EQ(Money(Dia), BigInteger(0));
    EXPECT_EQ(Wallet().GetBuyCount(kStoreProduct), 0);
    EXPECT_FALSE(WalletRow().BuyLog.contains(kStoreProduct));
    // VIP points are checked with the goods, since a refused product must not raise the player's
    // grade either.
    EXPECT_EQ(LevelRow().TotalVIPPoint.Value(), 0.F);
    EXPECT_TRUE(save_.reasons.empty());
}

// Two purchases at 20 take 40 of the 50 event money and pay 2 x 7 = 14 Dia. The price stays the
// same on the second one, unlike that of a product with a price increase.
TEST_F(ShopBuyingTest, TheDropEventShopPaysItsFixedPriceAndCountsInTheSameList) {
    Give(DropEventMoney, 50);
    const auto& product = *Data::DbDropEventShop::Get(kDropProduct);
    bool followed = false;
    // The follow-up is optional: the first purchase passes one and the second does not, and both
    // must succeed.
    ASSERT_TRUE(Wallet().Buy(product, [&] { followed = true; }));
    ASSERT_TRUE(Wallet().Buy(product));
    EXPECT_TRUE(followed);
    EXPECT_EQ(Money(DropEventMoney), BigInteger(10));
    EXPECT_EQ(Money(Dia), BigInteger(14));
    EXPECT_EQ(WalletRow().DiaGain, BigInteger(14));
    EXPECT_EQ(Wallet().CanBuyCount(product), 0);
    // This shop saves under a reason of its own, although its counts are kept the same way as
    // those of the other shops.
    EXPECT_EQ(save_.reasons, (std::vector<std::string>{"PURCHASE_EVENT", "PURCHASE_EVENT"}));
}

// Follows one package through its life: offered on clearing its stage, opened by
// StartEventPackage, left alone by a second start, and closed by the purchase that uses up its
// limit of 1.
TEST_F(ShopBuyingTest, AnEventPackageOpensOnceForADayAndEndsWhenSoldOut) {
    // No package row has stage 4 as its unlock stage, so nothing may be offered. The package of
    // stage 5 comes up only with the next call.
    Wallet().CheckEventPackage(4);
    EXPECT_TRUE(screens_.packages.empty());
    Wallet().CheckEventPackage(5);
    ASSERT_EQ(screens_.packages, std::vector{kFreePackage});

    int changes = 0;
    const auto watch = Wallet().eventPackagesChanged.ValueChanged.Subscribe([&](auto&&...) { ++changes; });
    const platform::DateTime now = Utc(2026, 3, 2, 10);
    Wallet().StartEventPackage(now, InAppRow(kFreePackage));
    // The stored time is the end of the window and not its start: 10:00 on the 2nd plus one day is
    // 10:00 on the 3rd.
    EXPECT_EQ(WalletRow().EventPackageTime.at(kFreePackage), Utc(2026, 3, 3, 10));
    EXPECT_EQ(changes, 1);

    // Offered once ever: a later clear of the stage offers nothing, and a second start keeps the window.
    Wallet().CheckEventPackage(5);
    Wallet().StartEventPackage(Utc(2026, 3, 2, 20), InAppRow(kFreePackage));
    EXPECT_EQ(screens_.packages.size(), 1u);
    // Had the second start at 20:00 been taken, the end would have moved to 20:00 on the 3rd and
    // the change count would be 2.
    EXPECT_EQ(WalletRow().EventPackageTime.at(kFreePackage), Utc(2026, 3, 3, 10));
    EXPECT_EQ(changes, 1);

    // The package is free and its limit is 1, so this one purchase sells it out. That removes the
    // window's end time and notifies the watcher a second time.
    ASSERT_TRUE(Wallet().Buy(InAppRow(kFreePackage)));
    EXPECT_EQ(Money(Gold), BigInteger(500));
    EXPECT_FALSE(WalletRow().EventPackageTime.contains(kFreePackage));
    EXPECT_EQ(changes, 2);
    // EventPackages outlives the window and holds the id once, even after two starts and a
    // purchase.
    EXPECT_EQ(WalletRow().EventPackages, std::vector{kFreePackage});
}

TEST_F(ShopBuyingTest, AStorePackageStillOpensItsWindowButCannotBeBought) {
    Wallet().CheckEventPackage(6);
    ASSERT_EQ(screens_.packages, std::vector{kStorePackage});
    Wallet().StartEventPackage(Utc(2026, 3, 2), InAppRow(kStorePackage));
    // A refused purchase must not close the window; its end time stays in place.
    EXPECT_FALSE(Wallet().Buy(InAppRow(kStorePackage)));
    EXPECT_TRUE(WalletRow().EventPackageTime.contains(kStorePackage));
}

// The callback runs even when there is nothing to grant, with an empty list, so a caller that
// waits for it can go on.
TEST_F(ShopBuyingTest, TheDailyRewardWithNeitherBenefitGrantsNothing) {
    bool called = false;
    Wallet().VipDailyReward([&](std::vector<DbReward> lines) {
        called = true;
        EXPECT_TRUE(lines.empty());
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(Money(Dia), BigInteger(0));
    EXPECT_EQ(Money(Gold), BigInteger(0));
}

// At grade 2 the VIP row gives 2 x 100 Dia and the SVIP row gives Gold:2000 and PetGrowthStone:5.
// The lines come in that order, VIP before SVIP, and the SVIP ones in the order of the row.
TEST_F(ShopBuyingTest, TheDailyRewardPaysTheHeldBenefitsOfTheGrade) {
    SetVipPoints(600);  // grade 2
    Hold(VipBenefit);
    Hold(SVipBenefit);
    std::vector<DbReward> granted;
    // The callback has to run before VipDailyReward returns, since the lines are read straight
    // after the call.
    Wallet().VipDailyReward([&](std::vector<DbReward> lines) { granted = std::move(lines); });
    ASSERT_EQ(granted.size(), 3u);
    EXPECT_EQ(std::tuple(granted[0].currencyType, granted[0].count), std::tuple(Dia, std::int64_t{200}));
    EXPECT_EQ(std::tuple(granted[1].currencyType, granted[1].count), std::tuple(Gold, std::int64_t{2000}));
    EXPECT_EQ(std::tuple(granted[2].currencyType, granted[2].count), std::tuple(PetGrowthStone, std::int64_t{5}));
    EXPECT_EQ(Money(Dia), BigInteger(200));
    EXPECT_EQ(Money(Gold), BigInteger(2000));
    EXPECT_EQ(Stones(PetGrowthStone), BigInteger(5));
}

TEST_F(ShopBuyingTest, TheBenefitProductsPayTheirFirstDayWithAToast) {
    SetVipPoints(600);
    // Neither benefit is held yet, so both calls must stay silent: no toast with an empty list,
    // unlike the callback form, which reports one.
    Wallet().VipDailyReward();
    Wallet().SVipDailyReward();
    EXPECT_TRUE(screens_.rewardToasts.empty());
    Hold(VipBenefit);
    Hold(SVipBenefit);
    // Called without a callback this pays the VIP line alone, although SVIP is held too. The SVIP
    // lines come from the call below, which is why the two toasts carry one and two lines.
    Wallet().VipDailyReward();
    Wallet().SVipDailyReward();
    ASSERT_EQ(screens_.rewardToasts.size(), 2u);
    EXPECT_EQ(screens_.rewardToasts[0].first, 216025);
    EXPECT_EQ(screens_.rewardToasts[0].second.size(), 1u);
    EXPECT_EQ(screens_.rewardToasts[1].second.size(), 2u);
    // One VIP payment of grade 2. The calls made before the benefits were held left nothing to
    // add.
    EXPECT_EQ(Money(Dia), BigInteger(200));
}

}  // namespace
}  // namespace ShopTest
