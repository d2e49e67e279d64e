// Grant, spend and HaveIt routed by currency category; the item routes; outside counts that
// would drive a balance below zero; the diamond quest and statistics; the start-up level-point
// correction.
#include <functional>
#include <limits>

#include "WalletFixture.h"
#include "data/DbPromotion.h"
#include "engine/Log.h"

namespace WalletTest {
namespace {

using enum CurrencyType;

class CurrencyControllerTest : public WalletFixture {};

// Lets one test body run over holders of different types: the balance is widened to BigInteger,
// and the field is seen through the base class that carries ValueChanged.
struct HolderCase {
    CurrencyType currency;
    std::function<BigInteger()> balance;
    std::function<Data::DbFieldBase&()> field;
};

// Gives one currency for each holding category: money, stones, tickets, other counters and books.
// The lambdas refer to the process-wide controller and look the model up at each call, so nothing
// is cached between steps.
std::vector<HolderCase> Holders() {
    auto& w = CurrencyController::I();
    return {
        {Gold, [&w] { return w.GetMoneyModel(Gold).Value(); }, [&w]() -> Data::DbFieldBase& { return w.GetMoneyModel(Gold); }},
        {WeaponGrowthStone, [&w] { return w.GetStoneModel(WeaponGrowthStone).Value(); },
         [&w]() -> Data::DbFieldBase& { return w.GetStoneModel(WeaponGrowthStone); }},
        {WeaponSummonTicket, [&w] { return BigInteger(w.GetTicketModel(WeaponSummonTicket).Value()); },
         [&w]() -> Data::DbFieldBase& { return w.GetTicketModel(WeaponSummonTicket); }},
        {LevelPoint, [&w] { return BigInteger(w.GetEtcModel(LevelPoint).Value()); },
         [&w]() -> Data::DbFieldBase& { return w.GetEtcModel(LevelPoint); }},
        {NormalBook1, [&w] { return BigInteger(w.GetBookModel(NormalBook1).Value()); },
         [&w]() -> Data::DbFieldBase& { return w.GetBookModel(NormalBook1); }},
    };
}

TEST_F(CurrencyControllerTest, EveryHoldingCategoryGrantsSpendsAndTests) {
    for (const HolderCase& holder : Holders()) {
        SCOPED_TRACE(Utils::EnumToString(holder.currency));
        // Declared before the subscription, so it is still alive when the subscription ends.
        std::vector<BigInteger> seen;
        // Reads the balance inside the event. If the event were raised before the write, the first
        // entry would be 0 and not 5.
        auto watch = holder.field().ValueChanged.Subscribe([&](auto&, auto&) { seen.push_back(holder.balance()); });

        // The spelled-out argument types choose the overload: a 64-bit grant here, a BigInteger
        // grant with its extra flag next, and the 32-bit spend below.
        Wallet().GetReward(holder.currency, std::int64_t{5}, 0);
        EXPECT_EQ(holder.balance(), 5);
        Wallet().GetReward(holder.currency, BigInteger(2), 0, false);
        EXPECT_EQ(holder.balance(), 7);
        EXPECT_TRUE(Wallet().HaveIt(holder.currency, 7));
        EXPECT_FALSE(Wallet().HaveIt(holder.currency, 8));
        // Exactly the balance can be spent; one more is refused with nothing changed.
        EXPECT_TRUE(Wallet().TryUse(holder.currency, std::int32_t{7}));
        EXPECT_EQ(holder.balance(), 0);
        Wallet().GetReward(holder.currency, std::int64_t{3}, 0);
        EXPECT_FALSE(Wallet().TryUse(holder.currency, std::int32_t{4}));
        // The refused spend raises no event either, which is why the list below has four entries
        // for five calls that could change the balance.
        EXPECT_EQ(holder.balance(), 3);
        // One event per change, raised with the change complete.
        EXPECT_EQ(seen, (std::vector<BigInteger>{5, 7, 0, 3}));
    }
}

TEST_F(CurrencyControllerTest, BigSpendTakesMoneyAndStonesOnly) {
    // The amount is beyond the 64-bit range, so it fits only the BigInteger overloads.
    Wallet().GetReward(Gold, BigInteger::Parse("100000000000000000000"), 0, false);
    EXPECT_TRUE(Wallet().TryUse(Gold, BigInteger::Parse("100000000000000000000")));
    EXPECT_EQ(Money(Gold), 0);
    // Stones are handled by this overload, so an empty balance gives a plain false. Tickets are
    // not handled by it and throw, though the 32-bit spend accepts them.
    EXPECT_FALSE(Wallet().TryUse(WeaponGrowthStone, BigInteger(1)));
    EXPECT_THROW(Wallet().TryUse(WeaponSummonTicket, BigInteger(1)), Controller::NotDefinedCurrencyException);
}

TEST_F(CurrencyControllerTest, CategoriesAnOperationDoesNotHandleThrowAndChangeNothing) {
    using Controller::NotDefinedCurrencyException;
    // AdSkip can be granted and is asked about with Have, but it has no balance to compare or
    // spend. Weapon can be granted, but neither HaveIt nor TryUse takes it.
    EXPECT_THROW(Wallet().TryUse(AdSkip, std::int32_t{1}), NotDefinedCurrencyException);
    EXPECT_THROW(Wallet().HaveIt(AdSkip, 1), NotDefinedCurrencyException);
    EXPECT_THROW(Wallet().HaveIt(Weapon, 1), NotDefinedCurrencyException);
    EXPECT_THROW(Wallet().TryUse(Weapon, std::int32_t{1}), NotDefinedCurrencyException);
    EXPECT_THROW(Wallet().GetReward(SoulPass, std::int64_t{1}, 0), NotDefinedCurrencyException);
    // Written as a try block because the message is checked as well: it must begin with the name
    // of the refused currency.
    try {
        Wallet().GetReward(OfflineGold, BigInteger(30), 0, false);
        ADD_FAILURE() << "no exception";
    } catch (const NotDefinedCurrencyException& e) {
        EXPECT_STREQ(e.what(), "OfflineGold is not defined in this function");
    }
    // A refused grant must not leave an entry among the logged rewards.
    EXPECT_TRUE(rewards_.logged.empty());
}

// No balance is set up, yet any amount is accepted, so callers can treat these two like other
// prices.
TEST_F(CurrencyControllerTest, AdAndNoneCostNothing) {
    EXPECT_TRUE(Wallet().TryUse(Ad, std::int32_t{1'000'000}));
    EXPECT_TRUE(Wallet().TryUse(CurrencyType::None, std::int32_t{5}));
}

TEST_F(CurrencyControllerTest, HaveFlags) {
    // The count plays no part for these currencies: a grant of 0 still sets the flag.
    Wallet().GetReward(VVipBenefit, std::int64_t{0}, 0);
    EXPECT_TRUE(Wallet().Have(VVipBenefit));
    EXPECT_TRUE(quests_.done.empty());
    Wallet().GetReward(AdSkip, std::int64_t{0}, 0);
    // Only AdSkip reports to the quests. The VVipBenefit grant before it left the list empty.
    EXPECT_EQ(quests_.done, (std::vector<std::pair<QuestType, std::int32_t>>{{QuestType::CheckBuffAdWatch, 1}}));
    Wallet().ResetHave(VVipBenefit);
    EXPECT_FALSE(Wallet().Have(VVipBenefit));
}

TEST_F(CurrencyControllerTest, ItemCurrenciesGoToTheirOwners) {
    for (const CurrencyType kind : {Weapon, Accessory, Skill, Pet, Necklace}) {
        Wallet().GetReward(kind, std::int64_t{3}, 17);
    }
    // 99,999,999,999 does not fit the 32-bit item count, so the owner receives 2,147,483,647
    // instead of a wrapped number.
    Wallet().GetReward(Weapon, BigInteger::Parse("99999999999"), 2, false);
    using Added = std::tuple<CurrencyType, std::int32_t, std::int32_t>;
    // GetReward takes the count before the id, while the recorded entry has the id before the
    // count.
    EXPECT_EQ(items_.added, (std::vector<Added>{{Weapon, 17, 3}, {Accessory, 17, 3}, {Skill, 17, 3}, {Pet, 17, 3},
                                                {Necklace, 17, 3}, {Weapon, 2, std::numeric_limits<std::int32_t>::max()}}));
    // Opened here so that only the refused grant can add to the count below.
    engine::LogCapture log;
    Wallet().GetReward(Pet, std::int64_t{-1}, 17);
    // Five kinds and the capped weapon grant make six; the negative count never reaches the pets'
    // owner.
    EXPECT_EQ(items_.added.size(), 6u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Refused -1 Pet"), 1);
}

TEST_F(CurrencyControllerTest, ExperienceAndCostumes) {
    Wallet().GetReward(Exp, std::int64_t{40}, 0);
    EXPECT_EQ(LevelRow().Exp.Value(), 40);
    int listChanges = 0;
    auto watch = WalletRow().Costumes.ValueChanged.Subscribe([&](auto&, auto&) { ++listChanges; });
    // The count is ignored for costumes: nine of costume 4 put it in the list once.
    Wallet().GetReward(Costume, std::int64_t{9}, 4);
    Wallet().GetReward(Costume, std::int64_t{1}, 4);
    EXPECT_TRUE(Wallet().HaveCostume(4));
    EXPECT_EQ(WalletRow().Costumes.Count(), 1u);
    // The second grant finds the costume already owned and leaves the list untouched, so no event
    // is raised.
    EXPECT_EQ(listChanges, 1);
    // Both bonuses are applied on each grant, including the one that added nothing, which makes
    // four entries.
    EXPECT_EQ(stats_.applied, (std::vector<StatType>{StatType::MoveSpeedBonus, StatType::AttackSpeedBonus,
                                                     StatType::MoveSpeedBonus, StatType::AttackSpeedBonus}));
}

// Rank 1 wins costume 4; rank 2 wins none.
TEST_F(CurrencyControllerTest, APromotionGrantsItsCostumeIfItHasOne) {
    std::vector<Data::DbPromotion> ranks(2);
    ranks[0].Id = 1, ranks[0].CostumeId = 4;
    // A costume id of 0 means the rank has none, so it must not be added to the list as a costume.
    ranks[1].Id = 2, ranks[1].CostumeId = 0;
    UserDataTest::LoadTable(ranks);
    // The argument is the promotion's id, not a costume id. Rank 2 goes first, while the list and
    // the applied stats are still empty, so that any effect would show.
    Wallet().AddCostume(2);
    EXPECT_EQ(WalletRow().Costumes.Count(), 0u);
    EXPECT_TRUE(stats_.applied.empty());
    Wallet().AddCostume(1);
    EXPECT_TRUE(Wallet().HaveCostume(4));
    EXPECT_EQ(stats_.applied, (std::vector<StatType>{StatType::MoveSpeedBonus, StatType::AttackSpeedBonus}));
}

// A negative count from mail, a coupon or the server lowers a balance but never below zero.
TEST_F(CurrencyControllerTest, NegativeCountsNeverGoBelowZero) {
    // The held amount is granted first, then count is granted on top, and after is the balance
    // expected at the end.
    struct Case {
        CurrencyType currency;
        std::int64_t held;
        std::int64_t count;
        std::int64_t after;
    };
    // A count that would overshoot is refused whole, not cut to what is there: 5 - 5 gives 0, but
    // 5 - 6 leaves 5. The smallest 64-bit number is included because it has no positive
    // counterpart, so code that negates it would overflow.
    for (const Case& c : {Case{Gold, 5, -3, 2}, Case{Gold, 5, -5, 0}, Case{Gold, 5, -6, 5},
                          Case{WeaponGrowthStone, 0, -1, 0}, Case{WeaponSummonTicket, 2, -3, 2},
                          Case{LevelPoint, 4, -4, 0}, Case{NormalBook1, 1, std::numeric_limits<std::int64_t>::min(), 1},
                          Case{Exp, 3, -4, 3}}) {
        SCOPED_TRACE(Utils::EnumToString(c.currency) + " " + std::to_string(c.count));
        // Balances return to zero for each case. Without this the second Gold case would start
        // from 2.
        Fresh();
        Wallet().GetReward(c.currency, c.held, 0);
        // Starts after the held amount is granted, so only the negative grant is measured.
        engine::LogCapture log;
        Wallet().GetReward(c.currency, c.count, 0);
        // Each branch gives a BigInteger, as the holders differ in width and the conditional needs
        // one common type.
        const BigInteger balance =
            c.currency == Exp ? LevelRow().Exp.Value()
            : c.currency == Gold ? Money(Gold)
            : c.currency == WeaponGrowthStone ? Stones(WeaponGrowthStone)
            : c.currency == WeaponSummonTicket ? BigInteger(Wallet().GetTicketModel(c.currency).Value())
            : c.currency == LevelPoint ? BigInteger(Wallet().GetEtcModel(c.currency).Value())
                                       : BigInteger(Wallet().GetBookModel(c.currency).Value());
        EXPECT_EQ(balance, c.after);
        // No case has a count of 0, so an unchanged balance marks a refusal. Each refusal logs one
        // error, and an accepted count logs none.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "cannot go below zero"), c.after == c.held ? 1 : 0);
    }
    // Spending a negative amount would raise the balance, so it is refused. Gold is 0 here because
    // the last case granted only experience.
    EXPECT_FALSE(Wallet().TryUse(Gold, std::int32_t{-5}));
    EXPECT_EQ(Money(Gold), 0);
}

TEST_F(CurrencyControllerTest, ThirtyTwoBitHoldersStopAtTheirMaximum) {
    Wallet().GetReward(WeaponSummonTicket, std::int64_t{std::numeric_limits<std::int32_t>::max() - 1}, 0);
    // One more ticket would reach the maximum. The far larger grant is cut at that point, unlike a
    // negative overshoot, which is refused.
    Wallet().GetReward(WeaponSummonTicket, BigInteger::Parse("12345678901234567890"), 0, false);
    EXPECT_EQ(Wallet().GetTicketModel(WeaponSummonTicket).Value(), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(Wallet().HaveIt(WeaponSummonTicket, std::numeric_limits<std::int32_t>::max()));
    // The 1 is added in 64 bits, as the sum does not fit 32. HaveIt must compare at that width
    // too: narrowed, the number would turn negative and the answer would be true.
    EXPECT_FALSE(Wallet().HaveIt(WeaponSummonTicket, std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1));
}

TEST_F(CurrencyControllerTest, DiamondQuestCountsPositiveGrants) {
    Wallet().GetReward(Dia, std::int64_t{0}, 0);
    Wallet().GetReward(Dia, std::int64_t{1}, 0);
    Wallet().GetReward(Dia, BigInteger(50), 0, true);
    Wallet().GetReward(Dia, BigInteger::Parse("99999999999"), 0, false);
    // Four grants give two reports. A count of 0 reports nothing, and the grant of 50 is kept out
    // by its last argument, true. The largest is reported as the 32-bit maximum, since the quest
    // count is that wide.
    EXPECT_EQ(quests_.done, (std::vector<std::pair<QuestType, std::int32_t>>{
                                {QuestType::Dia, 1}, {QuestType::Dia, std::numeric_limits<std::int32_t>::max()}}));
    // 1 + 50 + 99,999,999,999: the balance gets the full amount although the quest count was
    // capped.
    EXPECT_EQ(Money(Dia), BigInteger::Parse("100000000050"));
}

// The sign picks the counter: 300 goes to the gains, -500 is stored as 500 used, and 0 changes
// neither.
TEST_F(CurrencyControllerTest, DiamondStatistics) {
    Wallet().SetDiaLog(BigInteger(300));
    Wallet().SetDiaLog(BigInteger(-500));
    Wallet().SetDiaLog(BigInteger(0));
    EXPECT_EQ(WalletRow().DiaGain, 300);
    EXPECT_EQ(WalletRow().DiaUse, 500);
}

TEST_F(CurrencyControllerTest, GetRewardsGrantsEveryLineInOrder) {
    Wallet().GetRewards({Data::DbReward(Gold, 4, 0), Data::DbReward(Weapon, 2, 9), Data::DbReward(Gold, 6, 0)});
    // The two gold lines add up, 4 + 6, with the weapon line between them going to the item owner.
    EXPECT_EQ(Money(Gold), 10);
    EXPECT_EQ(items_.added.size(), 1u);
}

// Level points held = level - levels bought: surplus is taken back, a shortfall is made up.
TEST_F(CurrencyControllerTest, StartUpCorrectsTheLevelPoints) {
    struct Case {
        std::int32_t level, held, bought, after;
    };
    // In the first case 10 - 2 = 8, so 3 points are added to the 5 held. In the second 10 - 8 = 2,
    // so 3 are taken. The third is already right and stays. The last would be 3 - 5 = -2 and stops
    // at 0.
    for (const Case& c : {Case{10, 5, 2, 8}, Case{10, 5, 8, 2}, Case{10, 2, 8, 2}, Case{3, 0, 5, 0}}) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.held) + " " + std::to_string(c.bought));
        Fresh();
        LevelRow().Level.SetValue(c.level);
        Wallet().GetReward(LevelPoint, std::int64_t{c.held}, 0);
        Data::LiveRow<Data::DbUserLevelPoint>("DbUserLevelPoint").AttackLevel.SetValue(c.bought);
        // Runs last because the correction reads the level, the points held and the levels bought,
        // which must all be in place.
        Wallet().Init();
        EXPECT_EQ(Wallet().GetEtcModel(LevelPoint).Value(), c.after);
    }
}

TEST_F(CurrencyControllerTest, MissingPartsFailLoudly) {
    // Empties the shared set of installed parts. The wallet looks a part up when it needs it, so
    // the calls below fail although the controller already exists.
    Controller::WalletParts::Installed() = {};
    try {
        Wallet().GetReward(Dia, std::int64_t{1}, 0);
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        // The message has to name the missing interface, so that a forgotten installation can be
        // found from the error alone.
        EXPECT_NE(std::string(e.what()).find("IQuests"), std::string::npos);
    }
    EXPECT_THROW(Wallet().GetReward(Weapon, std::int64_t{1}, 1), std::logic_error);
}

}  // namespace
}  // namespace WalletTest

namespace WalletTest {
namespace {

using Controller::SummonCurrency;
using Data::SummonType;

class SummonPaymentTest : public WalletFixture {};

// A ticket summon of ten items spends ten tickets, yet the summon level gains the diamond cost.
TEST_F(SummonPaymentTest, TicketSummon) {
    Wallet().GetReward(CurrencyType::WeaponSummonTicket, std::int64_t{10}, 0);
    // Checking spends nothing: the ten tickets are still there for TrySummon. The same summon
    // cannot be paid in diamonds, as none are held.
    ASSERT_TRUE(Wallet().CheckSummonCurrency(SummonType::Weapon, SummonCurrency::Ticket, 1));
    EXPECT_FALSE(Wallet().CheckSummonCurrency(SummonType::Weapon, SummonCurrency::Dia, 1));
    EXPECT_TRUE(Wallet().TrySummon(SummonType::Weapon, SummonCurrency::Ticket, 1));
    EXPECT_EQ(Wallet().GetTicketModel(CurrencyType::WeaponSummonTicket).Value(), 0);
    // 450 experience: levels 2 to 5 take 20 + 30 + 40 + 50; row 6 needs 0, so the track stops.
    EXPECT_EQ(Levels().GetSummonLevel(SummonType::Weapon), 5);
    // 450 - 140 leaves 310, which stays on the track as experience of level 5.
    EXPECT_EQ(Levels().GetSummonExp(SummonType::Weapon), 450 - (20 + 30 + 40 + 50));
    // The popup comes before the draw. The draw entry holds the kind, the number of items, the
    // index of the summon and the means of payment.
    EXPECT_EQ(summons_.steps, (std::vector<std::string>{"popup", "draw Weapon 10 #1 ticket"}));
    EXPECT_EQ(save_.reasons, (std::vector<std::string>{"SUMMON"}));
    // The diamond cost served only as the experience amount, so the statistics must not count it
    // as spent.
    EXPECT_EQ(WalletRow().DiaUse, 0);
}

TEST_F(SummonPaymentTest, DiamondSummonRecordsTheSpend) {
    Wallet().GetReward(CurrencyType::Dia, std::int64_t{60}, 0);
    EXPECT_TRUE(Wallet().TrySummon(SummonType::Weapon, SummonCurrency::Dia, 0));
    // Summon 0 costs 50 diamonds and draws one item. The same 50 must appear in the usage
    // statistics below.
    EXPECT_EQ(Money(CurrencyType::Dia), 10);
    EXPECT_EQ(WalletRow().DiaUse, 50);
    EXPECT_EQ(summons_.steps, (std::vector<std::string>{"popup", "draw Weapon 1 #0 dia"}));
}

TEST_F(SummonPaymentTest, AnUnpaidSummonChangesNothing) {
    // One ticket short of the ten needed, the closest amount that must still be refused.
    Wallet().GetReward(CurrencyType::WeaponSummonTicket, std::int64_t{9}, 0);
    EXPECT_FALSE(Wallet().TrySummon(SummonType::Weapon, SummonCurrency::Ticket, 1));
    EXPECT_EQ(Wallet().GetTicketModel(CurrencyType::WeaponSummonTicket).Value(), 9);
    EXPECT_EQ(Levels().GetSummonExp(SummonType::Weapon), 0);
    // The payment is tested before the first visible step, so not even the popup opens, and no
    // save is requested.
    EXPECT_TRUE(summons_.steps.empty());
    EXPECT_TRUE(save_.reasons.empty());
    // An index without a design row is an error and throws, whereas a summon that cannot be paid
    // returns false.
    EXPECT_THROW(Wallet().TrySummon(SummonType::Weapon, SummonCurrency::Dia, 3), Controller::MissingDesignRowException);
}

}  // namespace
}  // namespace WalletTest
