// Shop products, costumes, profiles and the start dates of dated rows.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "TableRowsSupport.h"
#include "TestStrings.h"
#include "core/StringMaker.h"
#include "data/DbCostume.h"
#include "data/DbCoupon.h"
#include "data/DbDate.h"
#include "data/DbDropEventShop.h"
#include "data/DbInAppShop.h"
#include "data/DbInGameShop.h"
#include "data/DbProfile.h"

namespace {

using namespace Data;
using DataTest::ErrorOf;
using DataTest::LoadRows;
using platform::DateTime;

struct DateCase {
    std::string text;
    DateTime date;
};

TEST(StartDates, AreMidnightOfTheDay) {
    // Leading zeros make no difference, a leap day is accepted, and a fourth part, as in
    // "2024.2.29.7", is ignored.
    for (const DateCase& c : {DateCase{"2024.3.5", DateTime(2024, 3, 5)}, DateCase{"2024.03.05", DateTime(2024, 3, 5)},
                              DateCase{"2026.12.31", DateTime(2026, 12, 31)}, DateCase{"2024.2.29.7", DateTime(2024, 2, 29)}}) {
        EXPECT_EQ(ParseStartDate(c.text), c.date) << c.text;
        // StartDateText answers a complaint, so no value means the text is a good date.
        EXPECT_EQ(StartDateText(c.text), std::nullopt) << c.text;
    }
}

TEST(StartDates, RefuseTextsThatAreNoDay) {
    // Too few parts, no text, a part that is no number, a leap day in a common year, month 13, and
    // the lone "0".
    for (const std::string text : {"2024.3", "", "2024.x.5", "2023.2.29", "2024.13.1", "0"}) {
        EXPECT_NE(ErrorOf([&] { ParseStartDate(text); }), "") << text;
        EXPECT_NE(StartDateText(text), std::nullopt) << text;
    }
    // Only this variant takes "0", which stands for a row without a date; the required form above
    // refuses it.
    EXPECT_EQ(OptionalStartDateText("0"), std::nullopt);
}

TEST(Countdowns, ChangeTheirTextBySecondsOnTheLastDayElseByMinutes) {
    // With days left only the minutes part counts: 3 * 60 = 180, and the 40 seconds are dropped.
    // Under a day it is the seconds part, 40. The last case has neither minutes nor seconds, so
    // its two hours add nothing and the result is 0.
    EXPECT_EQ(GetNextUpdateSeconds(platform::TimeSpan(2, 0, 3, 40)), 180);
    EXPECT_EQ(GetNextUpdateSeconds(platform::TimeSpan(0, 0, 3, 40)), 40);
    EXPECT_EQ(GetNextUpdateSeconds(platform::TimeSpan(1, 2, 0, 0)), 0);
}

DbInAppShop Product(int id, PlatformType platform, std::string productId = "store_id", int duration = 0) {
    DbInAppShop row;
    row.Id = id;
    row.Platform = platform;
    row.ProductId = std::move(productId);
    row.Rewards = {"Dia:100", "Weapon:3:1"};
    // The date of a product without a duration is deliberately no date, so each test that loads
    // one would fail if the load tried to parse it.
    row.StartDate = duration > 0 ? "2024.3.5" : "not read";
    row.Duration = duration;
    return row;
}

// The ids come in the order ForEach visits the rows, so the tests can check order as well as
// content.
std::vector<int> InAppIds() {
    std::vector<int> ids;
    DbInAppShop::ForEach([&](const DbInAppShop& row) { ids.push_back(row.Id); });
    return ids;
}

TEST(InAppShop, KeepsOnlyProductsOfEveryPlatformOrGooglePlay) {
    DataTest::AssetFolder assets;
    LoadRows(assets, std::vector{Product(5, PlatformType::AppStore), Product(3, PlatformType::All),
                                 Product(4, PlatformType::OneStore), Product(1, PlatformType::GooglePlay),
                                 Product(2, PlatformType::AppStoreReview)});
    // The kept rows stay in the order they were written, 3 before 1, and are not sorted by id.
    EXPECT_EQ(InAppIds(), (std::vector{3, 1}));
    // A product of another platform is dropped by the load itself, so it cannot be found by id
    // either.
    EXPECT_FALSE(DbInAppShop::Have(5));
    EXPECT_EQ(DbInAppShop::Count(), 2);
}

TEST(InAppShop, RemovesProductsByIdKeepingTheOrder) {
    DataTest::AssetFolder assets;
    LoadRows(assets, std::vector{Product(3, PlatformType::All), Product(1, PlatformType::All), Product(2, PlatformType::All)});
    // Id 9 is not in the table; removing it has no effect and is no error.
    DbInAppShop::Remove({1, 9});
    EXPECT_EQ(InAppIds(), (std::vector{3, 2}));
    EXPECT_EQ(DbInAppShop::Get(1), nullptr);
    // Row 2 stood behind the removed one, so this shows that lookup by id still works after the
    // rows have moved up.
    EXPECT_NE(DbInAppShop::Get(2), nullptr);
}

TEST(InAppShop, ParsesRewardsAndTheStartOfDatedProducts) {
    DataTest::AssetFolder assets;
    // Only product 1 has a duration, so it alone gets a date that is parsed.
    LoadRows(assets, std::vector{Product(1, PlatformType::All, "p", 7), Product(2, PlatformType::All)});
    const IDbShop& dated = *DbInAppShop::Get(1);
    EXPECT_EQ(dated.GetRewards(), (std::vector{DbReward(CurrencyType::Dia, 100, 0), DbReward(CurrencyType::Weapon, 1, 3)}));
    EXPECT_EQ(dated.GetStartTime(), DateTime(2024, 3, 5));
    EXPECT_EQ(dated.GetDuration(), 7);
    EXPECT_EQ(DbInAppShop::Get(2)->GetStartTime(), DateTime::MinValue());  // always on offer: no date read
}

TEST(InAppShop, AFreeProductHasNoPriceAndAStoreProductNoCurrency) {
    DataTest::AssetFolder assets;
    // A product id of "0" marks a free product; any other text means a purchase through the store.
    LoadRows(assets, std::vector{Product(1, PlatformType::All, "0"), Product(2, PlatformType::All, "dia_100")});
    const IDbShop& free = *DbInAppShop::Get(1);
    EXPECT_FALSE(free.IsInApp());
    EXPECT_EQ(free.GetPriceType(), CurrencyType::None);
    EXPECT_EQ(free.GetPrice(), 0);
    const IDbShop& store = *DbInAppShop::Get(2);
    EXPECT_TRUE(store.IsInApp());
    // A store product has no price in a game currency, so asking for one is an error, whereas the
    // free product answers None and 0.
    EXPECT_EQ(ErrorOf([&] { store.GetPriceType(); }), "PriceType of InAppShop is not defined value");
}

TEST(InAppShop, ABadDateFailsTheLoad) {
    DataTest::AssetFolder assets;
    // The duration must be above 0 here, or the bad date would never be read and the load would
    // pass.
    DbInAppShop row = Product(1, PlatformType::All, "p", 3);
    row.StartDate = "2024.3";
    assets.Write(DbInAppShop::Binding(), std::vector{row});
    EXPECT_NE(ErrorOf([] { DbInAppShop().Load(); }), "");
}

TEST(InGameShop, IsPricedInACurrency) {
    DataTest::AssetFolder assets;
    DbInGameShop row;
    row.Id = 1001;
    row.PriceType = CurrencyType::Dia;
    row.Price = 100;
    row.IncreasePrice = 50;
    row.Rewards = {"Gold:1000"};
    // "0" means no start date and reads back as the smallest DateTime, the same answer an undated
    // store product gives.
    row.StartDate = "0";
    LoadRows(assets, std::vector{row});
    const IDbShop& shop = *DbInGameShop::Get(1001);
    EXPECT_FALSE(shop.IsInApp());
    EXPECT_EQ(shop.GetPriceType(), CurrencyType::Dia);
    EXPECT_EQ(shop.GetPrice(), 100);
    EXPECT_EQ(shop.GetIncreasePrice(), 50);
    EXPECT_EQ(shop.GetMileage(), 0);
    EXPECT_EQ(shop.GetBackgroundResource(), "");
    EXPECT_EQ(shop.GetRewards(), std::vector{DbReward(CurrencyType::Gold, 1000, 0)});
    EXPECT_EQ(shop.GetStartTime(), DateTime::MinValue());
    // The reverse of the store product: a row priced in a currency has no store id to give.
    EXPECT_NE(ErrorOf([&] { shop.GetProductId(); }), "");
}

TEST(Costumes, NameTheirSpriteByPositionAndParseOnlyRealDates) {
    DataTest::AssetFolder assets;
    DbCostume weapon;
    weapon.Id = 1;
    weapon.Position = CostumePositionType::Weapon;
    weapon.Resource = "Sword";
    weapon.StartDate = "0";
    DbCostume body;
    body.Id = 2;
    body.Position = CostumePositionType::Body;
    body.Resource = "Robe";
    body.StartDate = "2025.1.1";
    LoadRows(assets, std::vector{weapon, body});
    // The sprite name is put together from a fixed prefix, the name of the position and the
    // resource, so renaming a position value would change which sprite is looked for.
    EXPECT_EQ(DbCostume::Get(1)->GetResourceString(), "CostumeItem_Weapon_Sword");
    EXPECT_EQ(DbCostume::Get(2)->GetResourceString(), "CostumeItem_Body_Robe");
    EXPECT_EQ(DbCostume::Get(1)->GetStartTime(), DateTime::MinValue());
    EXPECT_EQ(DbCostume::Get(2)->GetStartTime(), DateTime(2025, 1, 1));
}

TEST(Coupons, AreKeyedByTheirCode) {
    DataTest::AssetFolder assets;
    DbCoupon coupon;
    coupon.Id = "HELLO";
    coupon.Rewards = {"Dia:5"};
    LoadRows(assets, std::vector{coupon});
    EXPECT_EQ(DbCoupon::Get("HELLO")->Reward, std::vector{DbReward(CurrencyType::Dia, 5, 0)});
    // The code is matched exactly, so a different case finds nothing and answers null.
    EXPECT_EQ(DbCoupon::Get("hello"), nullptr);
}

TEST(Profiles, UnlockByNothingOrByAnOwnedCostume) {
    DbProfile open;
    open.Condition = ProfileConditionType::None;
    DbProfile costume;
    costume.Condition = ProfileConditionType::Costume;
    costume.Goal = 3;
    DbProfile unknown;
    // A number with no named condition, as a newer table might hold, has to end in an error and
    // not count as passed.
    unknown.Condition = static_cast<ProfileConditionType>(7);

    EXPECT_TRUE(open.IsConditionPassed());
    // This has to run before the seam is filled. The open profile passed just above without it, so
    // only a costume condition needs the ownership rules.
    EXPECT_EQ(ErrorOf([&] { costume.IsConditionPassed(); }), "DbProfile::CostumeOwnership is not installed");
    class Wardrobe final : public ICostumeOwnership {
    public:
        bool HaveCostume(std::int32_t id) const override { return owned.contains(id); }
        // It starts with costume 3, the Goal of the costume profile.
        std::set<int> owned{3};
    } wardrobe;
    // Declared after wardrobe, so it is destroyed first and the seam does not outlive the object
    // it was given.
    const Utils::SeamInstall installed(DbProfile::CostumeOwnership(), wardrobe);
    EXPECT_TRUE(costume.IsConditionPassed());
    // Changing the set after the install changes the answer, so ownership is asked on each call
    // and not remembered.
    wardrobe.owned.clear();
    EXPECT_FALSE(costume.IsConditionPassed());
    EXPECT_EQ(ErrorOf([&] { unknown.IsConditionPassed(); }), "7 is not defined profile condition");
}

// Both kinds of shop row give their renewal and limit; how many are left comes from the rules.
TEST(BuyLimitTexts, NameTheRenewalWithWhatIsLeftAndTheLimit) {
    const DataTest::TestStrings strings("210287\tDaily {0}/{1}\n210360\tWeekly {0}/{1}\n210288\tMonthly {0}/{1}\n"
                                        "210111\tLimit {0}/{1}\n");
    struct LimitCase {
        RenewalType renewal;
        int limit, canBuy;
        std::string expected;
    };
    // An endless renewal or a limit of -1 gives no text, but nothing left to buy still does:
    // "Weekly 0/5". A renewal value without a name uses the same text as OnlyOnce.
    const std::vector<LimitCase> cases{
        {RenewalType::Infinite, 3, 2, ""},
        {RenewalType::Daily, -1, 0, ""},
        {RenewalType::Daily, 3, 2, "Daily 2/3"},
        {RenewalType::Weekly, 5, 0, "Weekly 0/5"},
        {RenewalType::Monthly, 1, 1, "Monthly 1/1"},
        {RenewalType::OnlyOnce, 1, 0, "Limit 0/1"},
        {static_cast<RenewalType>(7), 2, 2, "Limit 2/2"},
    };
    for (const auto& c : cases) {
        DbInGameShop shop;
        shop.RenewalInterval = c.renewal;
        shop.BuyLimit = c.limit;
        DbDropEventShop eventShop;
        eventShop.RenewalInterval = c.renewal;
        eventShop.BuyLimit = c.limit;
        // Both overloads note the address of the row they were asked about, as void pointers
        // because the two row types reach them through different parameter types.
        struct Counts final : IBuyCounts {
            int CanBuyCount(const IDbShop& row) const override { return Ask(&row); }
            int CanBuyCount(const DbDropEventShop& row) const override { return Ask(&row); }
            int Ask(const void* row) const {
                asked.push_back(row);
                return canBuy;
            }
            int canBuy = 0;
            // Mutable because the interface's methods are const, yet each call has to be recorded.
            mutable std::vector<const void*> asked;
        } counts;
        counts.canBuy = c.canBuy;
        const Utils::SeamInstall installed(StringMaker::BuyCounts(), counts);
        std::vector<const void*>& asked = counts.asked;
        SCOPED_TRACE(Utils::EnumToString(c.renewal) + " " + std::to_string(c.limit));
        EXPECT_EQ(StringMaker::GetBuyLimitText(shop), c.expected);
        EXPECT_EQ(StringMaker::GetBuyLimitText(eventShop), c.expected);
        if (!c.expected.empty()) {
            // Each row is asked about once, shop first. The shop is cast to IDbShop because that
            // is the pointer the rules received, and a base part may have another address than the
            // whole object. Rows without a text are left out, so whether they ask stays open.
            EXPECT_EQ(asked, (std::vector<const void*>{static_cast<const IDbShop*>(&shop), &eventShop}));
        }
    }

    // Without the rules a limited row cannot be told; a row without a limit needs none.
    DbInGameShop daily;
    daily.RenewalInterval = RenewalType::Daily;
    daily.BuyLimit = 3;
    // The installs in the loop ended with their passes, so the seam is empty again here.
    EXPECT_THROW(StringMaker::GetBuyLimitText(daily), Utils::SeamNotInstalledException);
    daily.RenewalInterval = RenewalType::Infinite;
    EXPECT_EQ(StringMaker::GetBuyLimitText(daily), "");
}

}  // namespace
