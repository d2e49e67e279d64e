// Salaries once a day, free passion at its interval, books paid in chunks, shelves and buffs,
// the guild cost charged before the guild is asked for, one-time codes, and every claim paying
// once however often it is repeated.
#include <functional>
#include <optional>

#include "ShopFixture.h"
#include "data/DbSelector.h"
#include "userdata/DbUserAdBuff.h"
#include "userdata/DbUserBookshelf.h"

namespace ShopTest {
namespace {

using enum CurrencyType;

// The helpers are public because the repeat cases further down call them from lambdas outside the
// class.
class WalletClaimsTest : public ShopFixture {
public:
    static void Promote(std::int32_t promotion) { LevelRow().Promotion.SetValue(promotion); }
    // Marks a salary as taken without paying it, by adding the promotion to the wallet's list. The
    // list takes ownership of the new field.
    static void TakeSalaryOf(std::int32_t promotion) {
        Data::DbUserCurrency& wallet = WalletRow();
        wallet.Salaries.Add(std::make_unique<Data::DbField<std::int32_t>>(promotion, wallet.Salaries.Id(), &wallet));
    }
};

TEST_F(WalletClaimsTest, EachPromotionReachedPaysItsSalaryOncePerDay) {
    // Promotions 1 to 3 are reached and 1 and 3 already taken, so only the 20 of promotion 2 are
    // left to pay.
    Promote(3);
    TakeSalaryOf(1);
    TakeSalaryOf(3);
    EXPECT_TRUE(Wallet().CanGetAnySalary());
    EXPECT_EQ(Wallet().GetAllSalaries(), 20);
    EXPECT_FALSE(Wallet().CanGetAnySalary());
    EXPECT_EQ(Wallet().GetAllSalaries(), 0);
    EXPECT_EQ(Money(Dia), BigInteger(20));
    EXPECT_EQ(WalletRow().DiaGain, BigInteger(20));
    // One entry: the second claim paid 0 and reported nothing to the quests.
    EXPECT_EQ(quests_.done, (std::vector{std::pair{QuestType::Dia, 20}}));

    // A new day clears the salaries taken.
    WalletRow().Salaries.SetValue({});
    // With nothing marked as taken all three pay: the 20 of promotion 2 and 40 from promotions 1
    // and 3 together.
    EXPECT_EQ(Wallet().GetAllSalaries(), 60);
}

TEST_F(WalletClaimsTest, NoPromotionNoSalary) {
    EXPECT_FALSE(Wallet().CanGetAnySalary());
    EXPECT_EQ(Wallet().GetAllSalaries(), 0);
    // Nor one of a promotion not reached.
    Promote(1);
    // Asking for one promotion directly passes the same check: only 1 is reached, so the salary of
    // 2 pays 0.
    EXPECT_EQ(Wallet().GetSalary(2), 0);
    EXPECT_EQ(Money(Dia), BigInteger(0));
}

TEST_F(WalletClaimsTest, FreePassionComesAtItsEightHourInterval) {
    Wallet().GetFreePassion();
    EXPECT_EQ(Money(Passion), BigInteger(5));
    // Eight hours are 28800 seconds and the countdown starts one above that, which is why the
    // moment used below is 8 h and 1 s after the hand-out.
    EXPECT_EQ(WalletRow().PassionLeftTime, 28'801);
    EXPECT_TRUE(WalletRow().IsPassionCounting());
    // While the countdown runs, a further call pays nothing and the balance stays at 5.
    Wallet().GetFreePassion();
    EXPECT_EQ(Money(Passion), BigInteger(5));

    // Restarted from the hand-out's time, the countdown ends eight hours later.
    const platform::DateTime handOut = WalletRow().LastPassionRewardedTime;
    // The moment is passed in, so the countdown can run out without the test waiting for it.
    WalletRow().SetPassion(handOut + platform::TimeSpan(0, 8, 0, 1));
    EXPECT_EQ(WalletRow().PassionLeftTime, 0);
    Wallet().GetFreePassion();
    EXPECT_EQ(Money(Passion), BigInteger(10));
}

// The chunks hold one entry for each expected toast, in order, and are empty when there are no
// books.
struct BookCase {
    const char* name;
    std::int32_t books;
    std::vector<std::int64_t> chunks;  // stones of each toast, 3 a book
};

class BookChunkTest : public ShopFixture, public ::testing::WithParamInterface<BookCase> {};

TEST_P(BookChunkTest, BooksPayInChunksOfAThousandAndAHalfSecondsApart) {
    const BookCase& c = GetParam();
    Wallet().GetReward(*Data::DbBook::Get(NormalBook1), c.books);
    std::vector<std::int64_t> paid;
    // Starts at paid.size(), so each call reads only the toasts that came since the last one. A
    // failed ASSERT_EQ returns from the lambda and not from the test, which is why the lambda
    // returns nothing.
    const auto collect = [&] {
        for (std::size_t i = paid.size(); i < screens_.rewardToasts.size(); ++i) {
            const auto& [title, lines] = screens_.rewardToasts[i];
            EXPECT_EQ(title, 210218);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines.front().currencyType, PetGrowthStone);
            paid.push_back(lines.front().count);
        }
    };
    collect();
    // No books give no toast at all, not one of 0 stones.
    ASSERT_EQ(paid.size(), c.chunks.empty() ? 0u : 1u) << "the first chunk is paid at once";
    // 2500 books split into 1000, 1000 and 500, which is 3000, 3000 and 1500 stones. Going on 1.4
    // s and then 0.1 s pins each later chunk to 1.5 s after the one before.
    for (std::size_t step = 1; step < c.chunks.size(); ++step) {
        Advance(1.4);
        collect();
        EXPECT_EQ(paid.size(), step) << "not before 1.5 s";
        Advance(0.1);
        collect();
        EXPECT_EQ(paid.size(), step + 1);
    }
    // A long wait afterwards shows that no further chunk was scheduled.
    Advance(10);
    collect();
    EXPECT_EQ(paid, c.chunks);
    // The balance is checked apart from the toasts, so stones shown but not credited would fail.
    std::int64_t total = 0;
    for (const std::int64_t stones : c.chunks) total += stones;
    EXPECT_EQ(Stones(PetGrowthStone), BigInteger(total));
}

// The case's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BookChunkTest,
                         ::testing::Values(BookCase{"TwoThousandFiveHundred", 2500, {3000, 3000, 1500}},
                                           BookCase{"ExactlyAThousand", 1000, {3000}}, BookCase{"One", 1, {3}},
                                           BookCase{"None", 0, {}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WalletClaimsTest, TheEmptyShelfIsTheFirstOwnedOneWithoutABook) {
    EXPECT_EQ(Wallet().GetEmptyBookshelf(), nullptr);
    // Index counts from 0, so Bookshelf2 has index 1. The first shelf is not held and is passed
    // over.
    Hold(Bookshelf2);
    Hold(Bookshelf3);
    Data::DbUserBookshelf* shelf = Wallet().GetEmptyBookshelf();
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->Index, 1);
    // The returned pointer leads to the stored row, so the next lookup already sees this shelf as
    // taken.
    shelf->HaveBook.SetValue(true);
    ASSERT_NE(Wallet().GetEmptyBookshelf(), nullptr);
    EXPECT_EQ(Wallet().GetEmptyBookshelf()->Index, 2);
    Wallet().GetEmptyBookshelf()->HaveBook.SetValue(true);
    EXPECT_EQ(Wallet().GetEmptyBookshelf(), nullptr);
}

TEST_F(WalletClaimsTest, AdBuffsAreFoundByKind) {
    Data::DbUserCurrency& wallet = WalletRow();
    const Data::DbUserAdBuff::Values gold{.AdBuffType = Data::AdBuffType::GoldBuff};
    // The wallet shares the buff with the test, so the lookup can be compared by address and the
    // flag changed from here.
    auto buff = std::make_shared<Data::DbUserAdBuff>(gold, &wallet);
    wallet.AdBuff.Add(std::make_unique<Data::DbField<std::shared_ptr<Data::DbUserAdBuff>>>(buff, 0, &wallet));
    EXPECT_EQ(Wallet().GetAdBuff(Data::AdBuffType::GoldBuff), buff.get());
    EXPECT_EQ(Wallet().GetAdBuff(Data::AdBuffType::HunterSpeedBuff), nullptr);
    EXPECT_FALSE(Wallet().IsBuffAdWatching());
    // Holding a buff is not enough; the wallet reports one only while its flag is set.
    buff->IsUsing.SetValue(true);
    EXPECT_TRUE(Wallet().IsBuffAdWatching());
}

// The last two fields are the final balance and what the caller is told. A refused guild starts at
// 1200, stands at 200 during the request and ends at 1200 again.
struct GuildCase {
    const char* name;
    std::int64_t balance;
    std::optional<bool> made;  // the request's answer; none when it is never asked
    std::int64_t left;
    bool done;
};

class GuildCostTest : public ShopFixture, public ::testing::WithParamInterface<GuildCase> {};

TEST_P(GuildCostTest, TheCostIsChargedBeforeTheGuildIsAskedForAndRefundedOnFailure) {
    const GuildCase& c = GetParam();
    Give(GuildGold, c.balance);
    // The check is inclusive: a balance equal to the cost is enough.
    EXPECT_EQ(Wallet().CheckCreateGuildCurrency(GuildGold, 1000), c.balance >= 1000);
    std::optional<bool> asked;
    std::optional<bool> done;
    Wallet().CreateGuild(
        GuildGold, 1000,
        [&](std::function<void(bool)> answer) {
            // Set so that a request never made can be told from one that was refused. With a short
            // balance this lambda must not run, since that case has no answer to give.
            asked = true;
            // The cost is gone before the request goes out.
            EXPECT_EQ(Money(GuildGold), BigInteger(c.balance - 1000));
            // Answered on the spot, so the success or the refund is settled by the time
            // CreateGuild returns.
            answer(*c.made);
        },
        [&](bool made) { done = made; });
    EXPECT_EQ(asked.has_value(), c.made.has_value());
    // The caller is answered in each case, also when the balance is short and no request was made.
    EXPECT_EQ(done, std::optional(c.done));
    EXPECT_EQ(Money(GuildGold), BigInteger(c.left));
}

INSTANTIATE_TEST_SUITE_P(Cases, GuildCostTest,
                         ::testing::Values(GuildCase{"EqualToTheCost", 1000, true, 0, true},
                                           GuildCase{"AboveTheCost", 1500, true, 500, true},
                                           GuildCase{"ShortOfTheCost", 999, std::nullopt, 999, false},
                                           GuildCase{"RefusedIsRefunded", 1200, false, 1200, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WalletClaimsTest, ACodeIsUsedOnce) {
    EXPECT_TRUE(Wallet().CanUse("SPRING-2026"));
    Wallet().UseCoupon("SPRING-2026");
    // The second use adds no second entry to the list, yet it still asks for a save, hence the two
    // reasons below.
    Wallet().UseCoupon("SPRING-2026");
    EXPECT_FALSE(Wallet().CanUse("SPRING-2026"));
    EXPECT_TRUE(Wallet().CanUse("SUMMER-2026"));
    EXPECT_EQ(WalletRow().UsingCoupon, std::vector<std::string>{"SPRING-2026"});
    EXPECT_EQ(save_.reasons, (std::vector<std::string>{"USECOUPON", "USECOUPON"}));
}

TEST_F(WalletClaimsTest, AReturnOfLevelPointsResetsTheirQuestState) {
    LevelRow().Level.SetValue(4);
    Wallet().ReturnLevelPoint(3);
    EXPECT_EQ(Wallet().GetEtcModel(LevelPoint).Value(), 3);
    // Calling back on an empty vector is undefined, so the test has to stop here if nothing was
    // set.
    ASSERT_FALSE(quests_.set.empty());
    EXPECT_EQ(quests_.set.back(), (std::pair{QuestType::CheckLevelPoint, std::int64_t{1}}));
}

TEST_F(WalletClaimsTest, APromotionsCostumeIsGrantedOnceAndAppliesItsOptions) {
    // The argument is a promotion and not a costume: promotion 2 brings costume 4. The second call
    // finds it already owned and adds no row.
    Wallet().AddCostume(2);
    Wallet().AddCostume(2);
    EXPECT_TRUE(Wallet().HaveCostume(4));
    EXPECT_EQ(WalletRow().Costumes.Count(), 1u);
    EXPECT_FALSE(stats_.applied.empty());
    Wallet().AddCostume(1);  // a promotion without a costume
    EXPECT_EQ(WalletRow().Costumes.Count(), 1u);
}

// RepeatCases is a free function, so its lambdas reach the controller through this one. It asks
// for the instance at each call and holds no reference across FreshShop.
CurrencyController& Wallet() { return CurrencyController::I(); }

// Each claim, made twice in a row, pays once: the balance after the second equals the first's.
struct RepeatCase {
    const char* name;
    // This runs once before the first balance is read, the claim runs twice, and the last function
    // reads the balance that the claim should raise.
    std::function<void(WalletClaimsTest&)> prepare;
    std::function<void()> claim;
    std::function<BigInteger()> paid;
};

std::vector<RepeatCase> RepeatCases() {
    using Data::PassType;
    const auto dia = [] { return Wallet().GetMoneyModel(Dia).Value(); };
    return {
        {"Salary", [](WalletClaimsTest&) { WalletClaimsTest::Promote(2); }, [] { Wallet().GetSalary(2); }, dia},
        {"AllSalaries", [](WalletClaimsTest&) { WalletClaimsTest::Promote(3); }, [] { Wallet().GetAllSalaries(); },
         dia},
        {"FreePassTier", [](WalletClaimsTest&) { ShopFixture::AddLevelPass(5); },
         [] { Wallet().GetReward(PassType::LevelPass, *Data::DbSelector::GetPass(PassType::LevelPass, 0), 0, true); },
         dia},
        {"PremiumPassTier",
         [](WalletClaimsTest&) {
             ShopFixture::AddLevelPass(5);
             // The claim passes false as its last argument and so asks for the premium reward,
             // which is paid in gold. The pass is therefore held first.
             WalletFixture::Hold(LevelPass1);
         },
         [] { Wallet().GetReward(PassType::LevelPass, *Data::DbSelector::GetPass(PassType::LevelPass, 0), 0, false); },
         [] { return Wallet().GetMoneyModel(Gold).Value(); }},
        {"AllPassTiers", [](WalletClaimsTest&) { ShopFixture::AddLevelPass(5); },
         [] { Wallet().GetAllPassRewards(PassType::LevelPass, LevelPass2); }, dia},
        {"DailyReward",
         [](WalletClaimsTest&) {
             WalletFixture::Hold(VipBenefit);
             // Set by hand, so that a payout is due without any time going by.
             Wallet().dayDiff = 2;
         },
         [] { Wallet().PayDailyBenefits({}); }, dia},
        {"OnceOnlyPurchase", [](WalletClaimsTest&) {}, [] { Wallet().Buy(*Data::DbInAppShop::Get(kFreePackage)); },
         [] { return Wallet().GetMoneyModel(Gold).Value(); }},
        {"LastPurchaseOfTheDay",
         [](WalletClaimsTest&) {
             ShopFixture::Give(DropEventMoney, 100);
             // This purchase is part of the preparation: it leaves one for the day, so the claim
             // takes the last one and its repeat finds none.
             Wallet().Buy(*Data::DbDropEventShop::Get(kDropProduct));
         },
         [] { Wallet().Buy(*Data::DbDropEventShop::Get(kDropProduct)); }, dia},
        {"FreePassion", [](WalletClaimsTest&) {}, [] { Wallet().GetFreePassion(); },
         [] { return Wallet().GetMoneyModel(Passion).Value(); }},
    };
}

TEST_F(WalletClaimsTest, EveryClaimRepeatedPaysOnce) {
    for (const RepeatCase& c : RepeatCases()) {
        SCOPED_TRACE(c.name);
        // Claims leave their marks in the tables, so each case has to start from a fresh shop.
        FreshShop();
        c.prepare(*this);
        // Read after the preparation, which may pay out itself, as the drop event purchase does.
        const BigInteger before = c.paid();
        c.claim();
        const BigInteger once = c.paid();
        // Without this check a claim that never pays at all would pass the comparison below.
        EXPECT_GT(once, before) << "the first claim pays";
        c.claim();
        EXPECT_EQ(c.paid(), once) << "the second pays nothing";
    }
}

}  // namespace
}  // namespace ShopTest
