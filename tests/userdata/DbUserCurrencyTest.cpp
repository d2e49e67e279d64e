/*
 * Checks the player's wallet as a whole: its currencies, shelves, purchase counters, passes,
 * passion countdown and mail. Tests build it with NewWallet or from saved values with LoadWallet,
 * which also fills in what the save lacks. Many then set resetDate_, the day last handled, and
 * call HandleDayDiff, which compares it with the given time, renews what is due and moves the date
 * on. Change counters and the save hook show how often a step announces or saves, since repeated
 * work matters as much as the final values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "WalletTest.h"
#include "data/DbDropEventShop.h"
#include "data/DbInGameShop.h"
#include "userdata/LiveTableSources.h"

namespace {

using Data::CurrencyType;
using Data::DbUserBuying;
using Data::DbUserCurrency;
using Data::DbUserPass;
using Data::PassCondition;
using Data::PassType;
using platform::DateTime;
using UserDataTest::Utc;
using UserDataTest::WriteCounter;

// Adds nothing of its own, so resetDate_, saves_, rules_, SetPlay and Seconds are all inherited.
class DbUserCurrencyTest : public WalletTest::WalletFixture {};

// Turns the counters into an ordered map, so comparisons ignore their order in the wallet. If an
// item had two counters, the later one would win.
std::map<int, int> BuyCounts(const DbUserCurrency& wallet) {
    std::map<int, int> counts;
    for (const auto& element : wallet.Buy.Value()) counts[element->Value()->ItemId] = element->Value()->BuyCnt;
    return counts;
}

const DbUserPass& PassOf(const DbUserCurrency& wallet, PassType type) {
    for (const auto& element : wallet.Pass.Value()) {
        if (element->Value()->PassType == type) return *element->Value();
    }
    // Throwing makes a missing pass fail the test by itself, so callers can use the reference
    // without a check.
    throw std::runtime_error("no pass entry");
}

TEST_F(DbUserCurrencyTest, ANewWalletHoldsEachCurrencyInTheMapOfItsCategory) {
    NewWallet();
    const DbUserCurrency& wallet = Wallet();
    EXPECT_EQ(wallet.Money.at(CurrencyType::Dia).Value(), 100);
    EXPECT_EQ(wallet.Money.at(CurrencyType::Gold).Value(), 0);
    EXPECT_EQ(wallet.Stones.at(CurrencyType::AwakeningStone).Value(), 5);
    EXPECT_EQ(wallet.Tickets.at(CurrencyType::AwakeningDungeonTicket).Value(), 3);
    EXPECT_EQ(wallet.Books.count(CurrencyType::SealedBook1), 1u);
    EXPECT_EQ(wallet.Etc.count(CurrencyType::LevelPoint), 1u);
    EXPECT_TRUE(wallet.Holds(CurrencyType::Bookshelf1));
    EXPECT_FALSE(wallet.Holds(CurrencyType::LevelPass1));
    // The sum over all six maps catches a currency that landed in a second map or should not be
    // held at all, which the single lookups above would miss.
    EXPECT_EQ(wallet.Money.size() + wallet.Stones.size() + wallet.Tickets.size() + wallet.Books.size() +
                  wallet.Etc.size() + wallet.Have.size(),
              13u)
        << "a currency of category None is not held";

    ASSERT_EQ(wallet.BookShelves.Count(), 3u);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(wallet.BookShelves.Value()[index]->Value()->Index, index);
        EXPECT_FALSE(wallet.BookShelves.Value()[index]->Value()->HaveBook.Value());
    }
    // The minimum date stands for a passion never taken, so the first one is available at once.
    EXPECT_EQ(wallet.LastPassionRewardedTime, DateTime::MinValue());
    EXPECT_EQ(wallet.Buy.Count() + wallet.Pass.Count() + wallet.AdBuff.Count() + wallet.Mail.Count(), 0u);
    EXPECT_EQ(wallet.DiaUse, 0);
    EXPECT_EQ(wallet.NextMailId, 0);
}

TEST_F(DbUserCurrencyTest, ALoadedWalletGainsTheCurrenciesItLacksAndKeepsTheRest) {
    DbUserCurrency::Values saved;
    // Thirty digits do not fit a 64-bit integer, so this also shows that big amounts survive
    // loading exactly.
    saved.Money = {{CurrencyType::Dia, platform::BigInteger::Parse("123456789012345678901234567890")}};
    saved.Tickets = {{CurrencyType::AwakeningDungeonTicket, 1}};
    saved.Have = {{CurrencyType::AdSkip, true}};
    // Duplicates are dropped and the first occurrence keeps its place: 3, 1, 3, 2, 1 loads as 3,
    // 1, 2.
    saved.Costumes = {3, 1, 3, 2, 1};
    LoadWallet(saved);
    DbUserCurrency& wallet = Wallet();

    EXPECT_EQ(wallet.Money.at(CurrencyType::Dia).Value().ToString(), "123456789012345678901234567890");
    EXPECT_EQ(wallet.Money.at(CurrencyType::Gold).Value(), 0);
    // A saved ticket count is not raised to the starting value of 3; a ticket missing from the
    // save does get it.
    EXPECT_EQ(wallet.Tickets.at(CurrencyType::AwakeningDungeonTicket).Value(), 1);
    EXPECT_EQ(wallet.Tickets.at(CurrencyType::PetDungeonTicket).Value(), 3);
    EXPECT_TRUE(wallet.Holds(CurrencyType::AdSkip)) << "a currency the design data lacks stays";
    EXPECT_TRUE(wallet.Holds(CurrencyType::Bookshelf1));
    EXPECT_EQ(wallet.Costumes.ToList(), (std::vector<int>{3, 1, 2}));

    // AwakeningStone was absent from the save, so its field was created during loading. Were it
    // not tied to the row, later changes to it would go unannounced.
    WriteCounter row(wallet.AnyValueChanged);
    wallet.Stones.at(CurrencyType::AwakeningStone).SetValue(9);
    EXPECT_EQ(row.count(), 1) << "an added field belongs to the loaded row";
}

TEST_F(DbUserCurrencyTest, ALoadedWalletGainsTheShelvesItLacksAndKeepsEverySavedOne) {
    struct Case {
        std::vector<int> saved;  // shelf numbers; each saved shelf holds a book
        std::vector<int> loaded;
    };
    // Saved shelves come first in their saved order, then the missing numbers from 0 to 2 in
    // ascending order. Saved 1 and 3 therefore load as 1, 3, 0, 2, and shelf 3 stays although it
    // lies beyond the usual three. Position in the list is thus not the shelf number.
    for (const Case& c : {Case{{}, {0, 1, 2}}, Case{{0, 1, 2}, {0, 1, 2}}, Case{{2}, {2, 0, 1}},
                          Case{{1, 3}, {1, 3, 0, 2}}}) {
        DbUserCurrency::Values saved;
        for (const int index : c.saved) {
            saved.BookShelves.push_back({.Index = index, .HaveBook = true, .BookType = CurrencyType::SealedBook1});
        }
        LoadWallet(saved);
        std::vector<int> indexes;
        for (const auto& element : Wallet().BookShelves.Value()) {
            const Data::DbUserBookshelf& shelf = *element->Value();
            indexes.push_back(shelf.Index);
            const bool wasSaved = std::find(c.saved.begin(), c.saved.end(), shelf.Index) != c.saved.end();
            // A saved shelf holds a book and an added one is empty, which tells a kept shelf from
            // one replaced by a fresh copy.
            EXPECT_EQ(shelf.HaveBook.Value(), wasSaved) << "shelf " << shelf.Index;
        }
        EXPECT_EQ(indexes, c.loaded);
    }

    // An added shelf belongs to the loaded row like a saved one.
    LoadWallet({});
    WriteCounter row(Wallet().AnyValueChanged);
    Wallet().BookShelves.Value()[2]->Value()->HaveBook.SetValue(true);
    EXPECT_EQ(row.count(), 1);
}

TEST_F(DbUserCurrencyTest, ACurrencyOfAnUnknownCategoryFailsTheRow) {
    UserDataTest::LoadTable<Data::DbCurrency>(
        {WalletTest::Currency(CurrencyType::Gold, 0, static_cast<Data::CurrencyCategoryType>(42))});
    // The category selects the map a currency goes into. One without a map throws instead of
    // leaving the currency out unnoticed.
    EXPECT_THROW(NewWallet(), std::out_of_range);
}

TEST_F(DbUserCurrencyTest, ANewDayChargesTheDungeonTickets) {
    struct Case {
        const char* name;
        float charging, maxCharging, maxHave;
        int days;
        CurrencyType ticket;
        int before, after;
    };
    using enum CurrencyType;
    // Each day adds the charging amount, the total gain is limited by maxCharging, and the result
    // by maxHave. Below the cap, three days times 2 is 6, limited to 5, so 4 becomes 9. One day
    // from 9 would give 11 and is held at 10. A ticket without a starting value is not charged. A
    // count of 12 stays even under a cap of 20, while 9 under a cap of 5 comes down to 5.
    for (const Case& c : {
             Case{"below the cap", 2, 5, 10, 3, AwakeningDungeonTicket, 4, 9},
             Case{"reaching the cap", 2, 5, 10, 1, AwakeningDungeonTicket, 9, 10},
             Case{"at the cap", 2, 5, 10, 3, AwakeningDungeonTicket, 10, 10},
             Case{"from nothing", 2, 5, 10, 1, AwakeningDungeonTicket, 0, 2},
             Case{"no starting value", 2, 5, 10, 3, WeaponSummonTicket, 3, 3},
             Case{"above nine", 2, 5, 20, 3, AwakeningDungeonTicket, 12, 12},
             Case{"nine above a lower cap", 2, 5, 5, 1, AwakeningDungeonTicket, 9, 5},
             Case{"the same day", 2, 5, 10, 0, AwakeningDungeonTicket, 4, 4},
         }) {
        SetPlay(c.charging, c.maxCharging, c.maxHave);
        DbUserCurrency::Values saved;
        saved.Tickets = {{c.ticket, c.before}};
        LoadWallet(saved);
        // Noon to eight the next morning is just 20 hours yet counts as one day: calendar dates
        // are compared, not elapsed hours.
        resetDate_ = Utc(2024, 3, 1, 12);
        Wallet().HandleDayDiff(Utc(2024, 3, 1 + c.days, 8), 0);
        EXPECT_EQ(Wallet().Tickets.at(c.ticket).Value(), c.after) << c.name;
        // The date moves to the given time in every case, including the one where the day has not
        // changed.
        EXPECT_EQ(resetDate_, Utc(2024, 3, 1 + c.days, 8)) << c.name;
    }
}

TEST_F(DbUserCurrencyTest, PurchaseCountersRenewByDayWeekAndMonth) {
    struct Case {
        DateTime prev, now;
        std::map<int, int> counts;
    };
    // 2001: in-app daily (the in-game row of that id renews monthly), 2002 weekly, 2003 monthly,
    // 2004 once, 1001 in-game daily, 9999 in no shop.
    const std::map<int, int> kept{{1001, 3}, {2001, 3}, {2002, 3}, {2003, 3}, {2004, 3}, {9999, 3}};
    // Weeks begin on Monday. 4 to 10 March 2024 is Monday to Sunday, so the weekly counter stays,
    // and the step to Monday the 11th clears it. 1 February 2024 is a Thursday, so the month
    // renews without the week; 1 February 2021 is a Monday, so both renew. The last case spans 22
    // hours within one date and clears nothing.
    for (const Case& c : {
             Case{Utc(2024, 3, 4, 9), Utc(2024, 3, 10, 23), {{1001, 0}, {2001, 0}, {2002, 3}, {2003, 3}, {2004, 3}, {9999, 3}}},
             Case{Utc(2024, 3, 10, 23), Utc(2024, 3, 11, 1), {{1001, 0}, {2001, 0}, {2002, 0}, {2003, 3}, {2004, 3}, {9999, 3}}},
             Case{Utc(2024, 1, 31, 20), Utc(2024, 2, 1, 6), {{1001, 0}, {2001, 0}, {2002, 3}, {2003, 0}, {2004, 3}, {9999, 3}}},
             Case{Utc(2021, 1, 31, 20), Utc(2021, 2, 1, 6), {{1001, 0}, {2001, 0}, {2002, 0}, {2003, 0}, {2004, 3}, {9999, 3}}},
             Case{Utc(2024, 1, 31, 1), Utc(2024, 1, 31, 23), kept},
         }) {
        DbUserCurrency::Values saved;
        for (const auto& [id, count] : kept) saved.Buy.push_back({id, count});
        LoadWallet(saved);
        resetDate_ = c.prev;
        Wallet().HandleDayDiff(c.now, 1);
        // The whole map is compared, so a renewed counter must remain in the wallet with zero
        // rather than disappear.
        EXPECT_EQ(BuyCounts(Wallet()), c.counts) << c.prev.ToIsoString() << " to " << c.now.ToIsoString();
    }
}

TEST_F(DbUserCurrencyTest, ANewDayEmptiesTheSalariesAndTheBuffUses) {
    DbUserCurrency::Values saved;
    saved.Salaries = {1, 2};
    saved.AdBuff = {{.AdBuffType = Data::AdBuffType::GoldBuff, .UseCount = 4}};
    LoadWallet(saved);
    WriteCounter salaries(Wallet().Salaries.ValueChanged);

    // Six hours later on the same date nothing may be emptied. The call still moves the reset date
    // to 18:00, from which the next one is measured.
    resetDate_ = Utc(2024, 3, 1, 12);
    Wallet().HandleDayDiff(Utc(2024, 3, 1, 18), 0);
    EXPECT_EQ(Wallet().Salaries.Count(), 2u);
    EXPECT_EQ(Wallet().AdBuff.Value()[0]->Value()->UseCount, 4);

    Wallet().HandleDayDiff(Utc(2024, 3, 2, 0, 0, 1), 0);
    EXPECT_EQ(Wallet().Salaries.Count(), 0u);
    // Two salaries go in one announcement, not one for each element.
    EXPECT_EQ(salaries.count(), 1);
    // The buff entry itself stays in the list; its use count alone goes back to zero.
    EXPECT_EQ(Wallet().AdBuff.Value()[0]->Value()->UseCount, 0);
}

TEST_F(DbUserCurrencyTest, EndedEventPackageOffersGoEvenOnTheSameDay) {
    const DateTime now = Utc(2024, 3, 1, 12);
    DbUserCurrency::Values saved;
    // Offer 1 ended a second before now and is removed. Offer 3 ends exactly now and is kept, so
    // an offer goes once its end lies strictly in the past.
    saved.EventPackageTime = {{1, Utc(2024, 3, 1, 11, 59, 59)}, {2, Utc(2024, 3, 1, 13)}, {3, now}};
    LoadWallet(saved);
    resetDate_ = Utc(2024, 3, 1, 8);
    Wallet().HandleDayDiff(now, 0);
    EXPECT_EQ(Wallet().EventPackageTime.size(), 2u);
    EXPECT_FALSE(Wallet().EventPackageTime.contains(1));
    EXPECT_EQ(rules_.Count("EventPackagesChanged"), 1);
}

TEST_F(DbUserCurrencyTest, ADatedPassOfANewSeasonLosesItsPurchaseWhileAnOpenPassKeepsIt) {
    // Season 1 covers the 31 days of January and season 2 begins on 1 February, so the day change
    // below crosses from one to the other.
    UserDataTest::LoadTable<Data::DbSoulPassShop>(
        {WalletTest::SoulSeason(1, "2024.1.1", 31), WalletTest::SoulSeason(2, "2024.2.1", 29)});
    UserDataTest::LoadTable<Data::DbPassShop>({WalletTest::PassProduct(5, CurrencyType::LevelPass1, PassCondition::Open),
                                               WalletTest::PassProduct(11, CurrencyType::SoulPass, PassCondition::LimitDate)});
    DbUserCurrency::Values saved;
    // The last two numbers of each entry are its progress and season: the soul pass has reached 90
    // in season 1.
    saved.Pass = {{PassType::LevelPass, 3, 2, 40, 0}, {PassType::SoulPass, 4, 4, 90, 1}};
    // Item 5 is the level pass product. Item 1 is the purchase belonging to soul season 1,
    // recorded under the season's id and not under product 11.
    saved.Buy = {{5, 1}, {1, 1}};
    saved.Have = {{CurrencyType::LevelPass1, true}, {CurrencyType::SoulPass, true}};
    LoadWallet(saved);
    int saves = 0;
    saves_.onSave = [&](FORCESAVE) { ++saves; };

    resetDate_ = Utc(2024, 1, 31, 22);
    Wallet().HandleDayDiff(Utc(2024, 2, 2, 9), 1);

    const DbUserPass& soul = PassOf(Wallet(), PassType::SoulPass);
    EXPECT_EQ(soul.Season.Value(), 2);
    EXPECT_EQ(soul.Progress, 0);
    // A pass added for the first time also starts at -1, so the new season begins with no reward
    // marked as taken.
    EXPECT_EQ(soul.LastFreeRewarded, -1);
    EXPECT_EQ(soul.LastPremiumRewarded, -1);
    EXPECT_FALSE(Wallet().Holds(CurrencyType::SoulPass));
    EXPECT_EQ(BuyCounts(Wallet()), (std::map<int, int>{{5, 1}}));
    // The reset is saved at once, and one time in all.
    EXPECT_EQ(saves, 1);

    const DbUserPass& level = PassOf(Wallet(), PassType::LevelPass);
    EXPECT_EQ(level.Progress, 40);
    EXPECT_TRUE(Wallet().Holds(CurrencyType::LevelPass1));
}

TEST_F(DbUserCurrencyTest, APassCountedInPeriodsDropsThePurchaseOfItsOwnProduct) {
    // Periods of 30 days from the account's creation on 1 January; a day change on 5 February
    // begins period 2. Item 1 is some other purchase whose id equals the old period number.
    UserDataTest::LoadTable<Data::DbPassShop>(
        {WalletTest::PassProduct(7, CurrencyType::StagePass1, PassCondition::CheckDate, 30)});
    // 30 January is 29 days after creation and still in period 1. 5 February is 35 days after it,
    // past the first 30, and so in period 2.
    DbUserCurrency::Values saved;
    saved.Pass = {{PassType::StagePass, 2, 2, 80, 1}};
    saved.Buy = {{1, 2}, {7, 1}};
    saved.Have = {{CurrencyType::StagePass1, true}};
    LoadWallet(saved);

    resetDate_ = Utc(2024, 1, 30);
    Wallet().HandleDayDiff(Utc(2024, 1, 30, 23), 0);
    EXPECT_EQ(PassOf(Wallet(), PassType::StagePass).Season.Value(), 1) << "the same day checks nothing";

    Wallet().HandleDayDiff(Utc(2024, 2, 5), 0);
    EXPECT_EQ(PassOf(Wallet(), PassType::StagePass).Season.Value(), 2);
    EXPECT_EQ(PassOf(Wallet(), PassType::StagePass).Progress, 0);
    // Product 7 loses its counter. Item 1 keeps its count of 2, which it would lose if the old
    // period number were used as the item id.
    EXPECT_EQ(BuyCounts(Wallet()), (std::map<int, int>{{1, 2}}));
    EXPECT_FALSE(Wallet().Holds(CurrencyType::StagePass1));
}

TEST_F(DbUserCurrencyTest, SetPassAddsAnEntryForEachPassOnSale) {
    UserDataTest::LoadTable<Data::DbSoulPassShop>({WalletTest::SoulSeason(3, "2024.1.1", 366)});
    // Three entries result from five products: the closed one is skipped, and products 1 and 5
    // share a pass type and so one entry.
    UserDataTest::LoadTable<Data::DbPassShop>(
        {WalletTest::PassProduct(1, CurrencyType::LevelPass1, PassCondition::Open),
         WalletTest::PassProduct(2, CurrencyType::StagePass1, PassCondition::CheckDate, 10),
         WalletTest::PassProduct(3, CurrencyType::SoulPass, PassCondition::LimitDate),
         WalletTest::PassProduct(4, CurrencyType::LevelPass2, PassCondition::Closed),
         WalletTest::PassProduct(5, CurrencyType::LevelPass1, PassCondition::Open)});
    NewWallet();
    int saves = 0;
    saves_.onSave = [&](FORCESAVE) { ++saves; };

    Wallet().SetPass(Utc(2024, 1, 25));
    ASSERT_EQ(Wallet().Pass.Count(), 3u);
    EXPECT_EQ(PassOf(Wallet(), PassType::LevelPass).Season.Value(), 0);
    // 25 January is 24 days after creation; with periods of 10 days that is the third. The dated
    // pass also shows 3, but there it is the id of the season row.
    EXPECT_EQ(PassOf(Wallet(), PassType::StagePass).Season.Value(), 3);
    EXPECT_EQ(PassOf(Wallet(), PassType::SoulPass).Season.Value(), 3) << "a dated pass takes its season at once";
    EXPECT_EQ(PassOf(Wallet(), PassType::LevelPass).LastFreeRewarded, -1);
    EXPECT_EQ(saves, 1);

    EXPECT_EQ(Data::DbPassShop::Get(2)->PassType, CurrencyType::StagePass1)
        << "a pass counted in periods does not take the dated soul season";

    // A day later the passes exist already and the period is still the third, so nothing is added
    // and no further save is made.
    Wallet().SetPass(Utc(2024, 1, 26));
    EXPECT_EQ(Wallet().Pass.Count(), 3u);
    EXPECT_EQ(saves, 1);
}

TEST_F(DbUserCurrencyTest, ADayChangeRunAgainByThePassResetSaveChargesAndResetsOnce) {
    UserDataTest::LoadTable<Data::DbSoulPassShop>(
        {WalletTest::SoulSeason(1, "2024.1.1", 31), WalletTest::SoulSeason(2, "2024.2.1", 29)});
    UserDataTest::LoadTable<Data::DbPassShop>({WalletTest::PassProduct(11, CurrencyType::SoulPass, PassCondition::LimitDate)});
    DbUserCurrency::Values saved;
    saved.Tickets = {{CurrencyType::AwakeningDungeonTicket, 4}};
    saved.Salaries = {7};
    saved.Pass = {{PassType::SoulPass, 4, 4, 90, 1}};
    LoadWallet(saved);
    WriteCounter salaries(Wallet().Salaries.ValueChanged);
    const DateTime now = Utc(2024, 2, 2, 9);
    int saves = 0;
    // Every local save runs the day-change checkers, this wallet among them.
    saves_.onSave = [&](FORCESAVE) {
        ++saves;
        // The nested call must find the day already handled. The reset date therefore has to move
        // before the pass reset saves; otherwise the inner run could charge the tickets again and
        // save in turn.
        Wallet().HandleDayDiff(now, 1);
    };

    resetDate_ = Utc(2024, 2, 1, 9);
    Wallet().HandleDayDiff(now, 1);
    // One day's charge takes the tickets from 4 to 6.
    EXPECT_EQ(Wallet().Tickets.at(CurrencyType::AwakeningDungeonTicket).Value(), 6);
    EXPECT_EQ(salaries.count(), 1);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(resetDate_, now);
}

TEST_F(DbUserCurrencyTest, TheFreePassionCountsDownFromItsLastTake) {
    NewWallet();
    DbUserCurrency& wallet = Wallet();
    const DateTime now = Utc(2024, 3, 1, 12);
    wallet.SetPassion(now);
    EXPECT_EQ(wallet.PassionLeftTime, 0) << "a new player takes it at once";
    EXPECT_FALSE(wallet.IsPassionCounting());

    // Recording the take and starting the countdown are separate steps; SetPassion works out the
    // time left from the recorded take.
    wallet.SetLastPassionRewarded(now);
    wallet.SetPassion(now);
    // Eight hours are 28800 seconds, and the countdown runs one second longer.
    EXPECT_EQ(wallet.PassionLeftTime, 28801);
    Seconds(3);
    EXPECT_EQ(wallet.PassionLeftTime, 28798);

    // Calling it during a countdown replaces the running value with one computed from the last
    // take: one minute to 20:00 plus the extra second makes 61.
    wallet.SetPassion(Utc(2024, 3, 1, 19, 59));
    EXPECT_EQ(wallet.PassionLeftTime, 61);
    Seconds(61);
    EXPECT_EQ(wallet.PassionLeftTime, 0);
    EXPECT_FALSE(wallet.IsPassionCounting());
}

TEST_F(DbUserCurrencyTest, TimeAwayShortensThePassionCountdown) {
    NewWallet();
    DbUserCurrency& wallet = Wallet();
    const DateTime taken = Utc(2024, 3, 1, 12);
    wallet.SetLastPassionRewarded(taken);
    wallet.SetPassion(taken);
    // The span is 10 minutes and 0.9 seconds. Only whole seconds count, so 28801 - 600 leaves
    // 28201.
    wallet.WhenBackFromBackground(platform::TimeSpan(0, 0, 10, 0, 900), taken);
    EXPECT_EQ(wallet.PassionLeftTime, 28201);
    EXPECT_TRUE(wallet.IsPassionCounting());
    // A full day is more than the time left, so the countdown ends at zero and not below.
    wallet.WhenBackFromBackground(platform::TimeSpan(1, 0, 0, 0), taken);
    EXPECT_EQ(wallet.PassionLeftTime, 0);
}

TEST_F(DbUserCurrencyTest, NewMailTakesTheNumberAboveTheHighestInUse) {
    DbUserCurrency::Values saved;
    saved.Mail = {{.Id = 3}, {.Id = 7}, {.Id = 5}};
    LoadWallet(saved);
    DbUserCurrency& wallet = Wallet();
    wallet.CheckMail();
    // NextMailId holds the highest number in use, not the next free one. AddMail raises it first,
    // so the mails below get 8 and 9. The saved order 3, 7, 5 shows that the maximum is taken, not
    // the last entry.
    EXPECT_EQ(wallet.NextMailId, 7);

    WriteCounter list(wallet.Mail.ValueChanged);
    WriteCounter row(wallet.AnyValueChanged);
    Data::MailInfo post;
    post.inDate = "post-1";
    post.title = "Welcome";
    wallet.AddMail(post);
    // The same object is changed and sent again. The first mail still shows post-1 below, so the
    // wallet keeps its own copy of the post.
    post.inDate = "post-2";
    wallet.AddMail(post);
    EXPECT_EQ(list.count(), 2);
    // A listener on the row's AnyValueChanged does not hear of new mail; it has to subscribe to
    // the list.
    EXPECT_EQ(row.count(), 0) << "adding announces the list only";
    EXPECT_EQ(wallet.NextMailId, 9);

    const Data::DbUserMail& added = *wallet.Mail.Value()[3]->Value();
    EXPECT_EQ(added.Id, 8);
    EXPECT_EQ(added.MailId, 0);
    EXPECT_FALSE(added.IsRewarded.Value());
    EXPECT_FALSE(added.IsHide.Value());
    EXPECT_FALSE(added.IsShop);
    EXPECT_EQ(added.RewardedTime, DateTime::MinValue());
    ASSERT_TRUE(added.MailInfo);
    EXPECT_EQ(added.MailInfo->inDate, "post-1");
    EXPECT_EQ(wallet.Mail.Value()[4]->Value()->Id, 9);
    EXPECT_EQ(added.Receipt, "post-1") << "the saved row keeps the post's key";

    NewWallet();
    // With an empty box the number is zero, so the first mail would get 1.
    Wallet().CheckMail();
    EXPECT_EQ(Wallet().NextMailId, 0);
}

// Every login fetches the posts still on the server: one the box holds already, by its key, is
// never added again, and a row rebuilt from the save gets its post back.
TEST_F(DbUserCurrencyTest, AFetchedPostTheBoxHoldsIsNotAddedAgain) {
    DbUserCurrency::Values saved;
    // The first row is a saved post known by its receipt, without its content. The second is a
    // shop mail with no receipt, which must not be matched with a fetched post.
    saved.Mail = {{.Id = 1, .MailId = 0, .Receipt = "post-saved"}, {.Id = 2, .MailId = 3001, .IsShop = true}};
    LoadWallet(saved);
    DbUserCurrency& wallet = Wallet();
    wallet.CheckMail();
    Data::MailInfo post;
    post.title = "Welcome";
    // The flag is the expected answer of AddMail: true when a row was added. A key is refused both
    // when it came in this session and when it came from the save.
    const std::vector<std::pair<std::string, bool>> fetches = {
        {"post-new", true}, {"post-new", false}, {"post-saved", false}, {"post-saved", false}};
    for (const auto& [key, added] : fetches) {
        post.inDate = key;
        EXPECT_EQ(wallet.AddMail(post), added) << key;
    }
    // The two saved rows and post-new, despite four fetches.
    ASSERT_EQ(wallet.Mail.Count(), 3u);
    const Data::DbUserMail& restored = *wallet.Mail.Value()[0]->Value();
    ASSERT_TRUE(restored.MailInfo) << "the saved row has its post back";
    EXPECT_EQ(restored.MailInfo->title, "Welcome");
    EXPECT_EQ(wallet.Mail.Value()[2]->Value()->PostKey(), "post-new");
}

}  // namespace

namespace {

// Purchases left: unlimited rows allow one, an owned costume none, else the limit less this
// period's counter of the row (and of no other row).
TEST_F(DbUserCurrencyTest, PurchasesLeftCountTheRowsOwnCounterAgainstItsLimit) {
    struct LeftCase {
        const char* name;
        Data::RenewalType renewal;
        int limit;
        Data::CurrencyType firstReward;
        int rewardId;  // costume 30 is owned
        int left;
    };
    // The counter for row 7 stands at 2. A daily limit of 5 leaves 3 and a weekly limit of 4
    // leaves 2. Being unlimited is decided before ownership, so the last case allows one purchase
    // although the costume is owned.
    const std::vector<LeftCase> cases{
        {"never renewed", Data::RenewalType::Infinite, 5, CurrencyType::Gold, 0, 1},
        {"no limit", Data::RenewalType::Daily, -1, CurrencyType::Gold, 0, 1},
        {"counted by the first counter", Data::RenewalType::Daily, 5, CurrencyType::Gold, 0, 3},
        {"gold with the costume's id", Data::RenewalType::Daily, 5, CurrencyType::Gold, 30, 3},
        {"owned costume", Data::RenewalType::OnlyOnce, 1, CurrencyType::Costume, 30, 0},
        {"costume not owned", Data::RenewalType::Weekly, 4, CurrencyType::Costume, 31, 2},
        {"unlimited owned costume", Data::RenewalType::Infinite, 1, CurrencyType::Costume, 30, 1},
    };
    DbUserCurrency::Values saved;
    // Row 7 has two counters and the first one counts: 5 - 2 gives 3, where the second would give
    // 1. Row 8 comes first in the list to show that counters are matched by id.
    saved.Buy = {{8, 1}, {7, 2}, {7, 4}};
    saved.Costumes = {30};
    LoadWallet(saved);
    const IBuyCounts& counts = Data::WalletBuyCounts();
    for (const LeftCase& c : cases) {
        Data::DbInGameShop shop;
        shop.Id = 7;
        shop.RenewalInterval = c.renewal;
        shop.BuyLimit = c.limit;
        // The reward id names a costume only when the reward's type is Costume; gold with id 30 is
        // not blocked by owning costume 30.
        shop.Reward = {Data::DbReward(c.firstReward, 1, c.rewardId)};
        EXPECT_EQ(counts.CanBuyCount(shop), c.left) << c.name;
    }
    // A row with no counter has its whole limit left.
    Data::DbInGameShop neverBought;
    neverBought.Id = 9;
    neverBought.RenewalInterval = Data::RenewalType::Monthly;
    neverBought.BuyLimit = 6;
    neverBought.Reward = {Data::DbReward(CurrencyType::Costume, 1, 31)};
    EXPECT_EQ(counts.CanBuyCount(neverBought), 6);

    // Event shop rows follow the same rule and read the same counters. Row 8 was bought once, so 3
    // - 1 leaves 2; row 9 has no counter and keeps all 3; a limit of -1 means unlimited and allows
    // one.
    Data::DbDropEventShop eventRow;
    eventRow.Id = 8;
    eventRow.RenewalInterval = Data::RenewalType::Daily;
    eventRow.BuyLimit = 3;
    EXPECT_EQ(counts.CanBuyCount(eventRow), 2);
    eventRow.Id = 9;
    EXPECT_EQ(counts.CanBuyCount(eventRow), 3);
    eventRow.BuyLimit = -1;
    EXPECT_EQ(counts.CanBuyCount(eventRow), 1);
}

}  // namespace
