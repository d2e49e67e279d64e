// Pass ladders, pass products and their seasons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableRowsSupport.h"
#include "core/ServerClock.h"
#include "core/ServerTimeStub.h"
#include "data/DbCostumePass.h"
#include "data/DbLevelPass.h"
#include "data/DbPassShop.h"
#include "data/DbSoulPass.h"
#include "data/DbSoulPassShop.h"
#include "data/DbStagePass.h"

namespace {

using namespace Data;
using DataTest::ErrorOf;
using DataTest::LoadRows;
using platform::DateTime;
using platform::TimeSpan;

// Builds a row for either ladder. The goal field has a different name in each type, so the choice
// must be made with if constexpr: the branch not taken is never compiled for that type. The reward
// count is ten times the goal, which lets a test trace it back, and NextId is simply the following
// id, even where no such row exists.
template <class Ladder>
Ladder Row(int id, CurrencyType pass, int goal) {
    Ladder row;
    row.Id = id;
    row.PassType = pass;
    if constexpr (std::is_same_v<Ladder, DbLevelPass>) {
        row.NeedLevel = goal;
    } else {
        row.NeedStage = goal;
    }
    row.FreeRewardType = CurrencyType::Dia;
    row.FreeRewardCounts = 10 * goal;
    row.NextId = id + 1;
    return row;
}

// Gives both ladders the same shape: goals 5, 10 and 20 at ids 0 to 2, with the first two rows in
// one pass and the third in the next.
class PassLadders : public ::testing::Test {
protected:
    void SetUp() override {
        LoadRows(assets_, std::vector{Row<DbLevelPass>(0, CurrencyType::LevelPass1, 5), Row<DbLevelPass>(1, CurrencyType::LevelPass1, 10),
                                      Row<DbLevelPass>(2, CurrencyType::LevelPass2, 20)});
        LoadRows(assets_, std::vector{Row<DbStagePass>(0, CurrencyType::StagePass1, 5), Row<DbStagePass>(1, CurrencyType::StagePass1, 10),
                                      Row<DbStagePass>(2, CurrencyType::StagePass2, 20)});
    }

    DataTest::AssetFolder assets_;
};

// The goal must be strictly above the progress, so a progress of 5 skips the row with goal 5. The
// search ignores pass borders: 10 leads into the second pass.
TEST_F(PassLadders, FindTheFirstRowAboveTheProgress) {
    EXPECT_EQ(DbLevelPass::GetFirstLarger(4)->Id, 0);
    EXPECT_EQ(DbLevelPass::GetFirstLarger(5)->Id, 1);
    EXPECT_EQ(DbLevelPass::GetFirstLarger(10)->Id, 2);
    EXPECT_EQ(DbStagePass::GetFirstLarger(10)->Id, 2);
}

// The ladders end differently, and callers must handle both. Beyond the last level comes a blank
// row whose id is one past the last, here 3, with zero goal, reward and next id; beyond the last
// stage comes a null pointer.
TEST_F(PassLadders, PastTheLastLevelRowComesAnEmptyRowAndPastTheLastStageNone) {
    const DbLevelPass* past = DbLevelPass::GetFirstLarger(20);
    ASSERT_NE(past, nullptr);
    EXPECT_EQ(past->Id, 3);
    EXPECT_EQ(past->GetGoal(), 0);
    EXPECT_EQ(past->GetFreeRewardCounts(), 0);
    EXPECT_EQ(past->GetNextId(), 0);
    EXPECT_EQ(DbLevelPass::Count(), 3);  // the table is not touched
    EXPECT_EQ(DbStagePass::GetFirstLarger(20), nullptr);
}

TEST_F(PassLadders, PastTheEndNeedsTheRowKeyedOneBelowTheCount) {
    // Two rows with ids 5 and 6 make the count 2, so building the blank row looks up id 1 and
    // fails. A level ladder therefore needs ids that run from 0 without gaps.
    LoadRows(assets_, std::vector{Row<DbLevelPass>(5, CurrencyType::LevelPass1, 5), Row<DbLevelPass>(6, CurrencyType::LevelPass1, 9)});
    EXPECT_NE(ErrorOf([] { DbLevelPass::GetFirstLarger(9); }).find("no row 1"), std::string::npos);
}

TEST_F(PassLadders, FindTheFirstRowOfASpecificPass) {
    EXPECT_EQ(DbLevelPass::GetFirstId(CurrencyType::LevelPass2), 2);
    EXPECT_EQ(DbLevelPass::GetFirstId(CurrencyType::LevelPass1), 0);
    // No row belongs to LevelPass5, and the answer is 0, the same as the real first id of
    // LevelPass1. The caller cannot tell the two apart.
    EXPECT_EQ(DbLevelPass::GetFirstId(CurrencyType::LevelPass5), 0);
    EXPECT_EQ(DbStagePass::GetFirstId(CurrencyType::StagePass2), 2);
}

// Reads the rows through the shared interface. GetPassType names the kind of ladder,
// GetSpecificPassType the single pass within it.
TEST_F(PassLadders, AnswerThePassContract) {
    const IDbPass& level = *DbLevelPass::Get(2);
    EXPECT_EQ(level.GetPassType(), PassType::LevelPass);
    EXPECT_EQ(level.GetSpecificPassType(), CurrencyType::LevelPass2);
    EXPECT_EQ(level.GetGoal(), 20);
    EXPECT_EQ(level.GetFreeRewardType(), CurrencyType::Dia);
    EXPECT_EQ(level.GetFreeRewardCounts(), 200);
    EXPECT_EQ(level.GetNextId(), 3);
    EXPECT_EQ(DbStagePass::Get(0)->GetPassType(), PassType::StagePass);
}

// The free reward is Gold, while season rewards give Dia, so a replaced row can be recognised by
// its type.
DbSoulPass SoulRow(int id, int points) {
    DbSoulPass row;
    row.Id = id;
    row.NeedPoints = points;
    row.FreeRewardType = CurrencyType::Gold;
    row.FreeRewardCounts = 1;
    return row;
}

// Most fields carry the season's id, so a copied value shows which season it came from.
// DisplayPrice differs from the product's price text to show whether it is copied too.
DbSoulPassShop Season(int id, std::string start, int days) {
    DbSoulPassShop row;
    row.Id = id;
    row.NameId = 100 + id;
    row.PassType = CurrencyType::SoulPass;
    row.DisplayPrice = "season price";
    row.Resource = "Season_" + std::to_string(id);
    row.ResourceBg = "SeasonBg_" + std::to_string(id);
    row.ProductId = "soul_" + std::to_string(id);
    row.StartDate = std::move(start);
    row.ResetDay = days;
    row.Mileage = id;
    return row;
}

// Ties a season (PassId) to the soul pass row whose rewards it replaces (SoulPassId). The premium
// value marks which entry was applied.
DbCostumePass SeasonReward(int id, int season, int soulPassRow, int premium) {
    DbCostumePass row;
    row.Id = id;
    row.PassId = season;
    row.SoulPassId = soulPassRow;
    row.FreeRewardType = CurrencyType::Dia;
    row.FreeRewardCounts = 5;
    row.PremiumRewardType = CurrencyType::Costume;
    row.PremiumRewardValue = premium;
    row.PremiumRewardCounts = 1;
    return row;
}

// The date text and StartDateCal disagree, which shows that the start time is read from
// StartDateCal and that loading the row leaves it as set.
DbPassShop Product(PassCondition condition, int resetDay) {
    DbPassShop row;
    row.Id = 11;
    row.NameId = 7;
    row.PassType = CurrencyType::SoulPass;
    row.DisplayPrice = "product price";
    row.Rewards = {"SoulPass:1"};
    row.Condition = condition;
    row.StartDate = "2020.1.1";
    row.StartDateCal = DateTime(2026, 5, 5);
    row.ResetDay = resetDay;
    return row;
}

// Sets up a ladder, three seasons, the rewards that go with them and one product with key 11.
// Changing the season writes into the loaded rows, so every test needs this fresh load.
class PassSeasons : public ::testing::Test {
protected:
    void SetUp() override {
        LoadRows(assets_, std::vector{SoulRow(0, 100), SoulRow(1, 200)});
        // Season 3 starts inside season 1, so both run from 15 January.
        LoadRows(assets_, std::vector{Season(1, "2026.1.1", 31), Season(2, "2026.2.1", 28), Season(3, "2026.1.15", 30)});
        // The third entry belongs to id 11, the product's own id before any season is copied in.
        LoadRows(assets_, std::vector{SeasonReward(1, 3, 1, 33), SeasonReward(2, 2, 0, 22), SeasonReward(3, 11, 0, 11)});
        LoadRows(assets_, std::vector{Product(PassCondition::LimitDate, 366)});
    }
    // Both sources outlive the test, so they are emptied here; otherwise the next test would see
    // this one's time or account date.
    void TearDown() override {
        CoreTest::SetServerTime({});
        DbPassShop::SetCreatedDateSource({});
    }

    static void SetNow(DateTime now) {
        CoreTest::SetServerTime([now] { return now; });
    }

    // Looks the row up by its key, which stays 11 even after a season change has overwritten the
    // Id field.
    DbPassShop& Shop() { return *DbPassShop::Get(11); }

    DataTest::AssetFolder assets_;
};

// The start itself is outside the season: it runs from one second past midnight on 1 February. 28
// days later, at 1 March 00:00, it is no longer running.
TEST_F(PassSeasons, SoulPassSeasonsStartFromTheirDates) {
    EXPECT_EQ(DbSoulPassShop::Get(3)->GetStartTime(), DateTime(2026, 1, 15));
    EXPECT_EQ(DbSoulPassShop::Get(2)->GetDuration(), 28);
    EXPECT_FALSE(DbSoulPassShop::Get(2)->IsRunning(DateTime(2026, 2, 1)));  // not at its first moment
    EXPECT_TRUE(DbSoulPassShop::Get(2)->IsRunning(DateTime(2026, 2, 1, 0, 0, 1)));
    EXPECT_FALSE(DbSoulPassShop::Get(2)->IsRunning(DateTime(2026, 3, 1)));
}

// Before ChangeCurrentSeason is called, the product answers with its own start and duration,
// whatever seasons are in the table.
TEST_F(PassSeasons, TheProductKeepsItsStoredStartUntilASeasonChange) {
    EXPECT_EQ(Shop().GetStartTime(), DateTime(2026, 5, 5));
    EXPECT_EQ(Shop().GetDuration(), 366);
}

// On 20 January seasons 1 and 3 both run. Season 3 comes later in the table, so its fields win;
// the product's display price is left alone.
TEST_F(PassSeasons, TheLastRunningSeasonInTableOrderIsCopiedIn) {
    Shop().ChangeCurrentSeason(DateTime(2026, 1, 20));
    const DbPassShop& shop = Shop();
    EXPECT_EQ(shop.Id, 3);
    EXPECT_EQ(shop.GetCurrentSeason(DateTime(2026, 1, 20)), 3);
    EXPECT_EQ(shop.NameId, 103);
    EXPECT_EQ(shop.Resource, "Season_3");
    EXPECT_EQ(shop.ResourceBg, "SeasonBg_3");
    EXPECT_EQ(shop.ProductId, "soul_3");
    EXPECT_EQ(shop.StartDate, "2026.1.15");
    EXPECT_EQ(shop.GetStartTime(), DateTime(2026, 1, 15));
    EXPECT_EQ(shop.GetDuration(), 30);
    EXPECT_EQ(shop.Mileage, 3);
    EXPECT_EQ(shop.DisplayPrice, "product price");
    EXPECT_EQ(DbPassShop::Get(3), nullptr);  // the row keeps its key
    // Season 3 lasts 30 days from 15 January and 5 have passed, which leaves 25.
    EXPECT_EQ(shop.GetCurrentSeasonDay(DateTime(2026, 1, 20)), TimeSpan(25, 0, 0, 0));

    // The change also rewrites the ladder: season 3's entry points at soul pass row 1, so both its
    // free and premium rewards are replaced.
    const DbSoulPass& rewarded = *DbSoulPass::Get(1);
    EXPECT_EQ(rewarded.GetPremiumRewardType(), CurrencyType::Costume);
    EXPECT_EQ(rewarded.GetPremiumRewardValue(), 33);
    EXPECT_EQ(rewarded.GetFreeRewardType(), CurrencyType::Dia);
    EXPECT_EQ(DbSoulPass::Get(0)->GetFreeRewardType(), CurrencyType::Gold);  // season 2's row stays aside
}

// By 20 February season 1 has ended on the 1st and season 3 on the 14th, so only season 2 is left.
TEST_F(PassSeasons, ALaterSeasonTakesOverFromItsStart) {
    Shop().ChangeCurrentSeason(DateTime(2026, 2, 20));
    EXPECT_EQ(Shop().Id, 2);
    EXPECT_EQ(DbSoulPass::Get(0)->GetPremiumRewardValue(), 22);
}

// With no season running, the product keeps its fields, but rewards are still applied for its
// present id. That is 11, so row 0 receives the premium value 11.
TEST_F(PassSeasons, WithoutARunningSeasonOnlyTheCurrentRewardsApply) {
    Shop().ChangeCurrentSeason(DateTime(2027, 6, 1));
    EXPECT_EQ(Shop().Id, 11);
    EXPECT_EQ(Shop().NameId, 7);
    EXPECT_EQ(Shop().GetStartTime(), DateTime(2026, 5, 5));
    EXPECT_EQ(DbSoulPass::Get(0)->GetPremiumRewardValue(), 11);
}

TEST_F(PassSeasons, ASeasonRewardForAMissingLadderRowFailsTheChange) {
    // The ladder holds only rows 0 and 1, so an entry for row 9 is reported instead of skipped.
    LoadRows(assets_, std::vector{SeasonReward(1, 3, 9, 33)});
    EXPECT_NE(ErrorOf([&] { Shop().ChangeCurrentSeason(DateTime(2026, 1, 20)); }).find("names no SoulPass row 9"), std::string::npos);
}

struct AccountDay {
    DateTime now;
    int season;
    TimeSpan left;
};

// Days count from midnight of the account's creation date, not from its time of day. Created on 1
// March at 18:30 with 7 days per season, the first season ends at 8 March 00:00, and that instant
// already belongs to season 2. On 22 March 21 days have passed, so 21 / 7 + 1 gives season 4.
TEST_F(PassSeasons, CheckDateSeasonsCountDaysFromTheAccount) {
    DbPassShop shop = Product(PassCondition::CheckDate, 7);
    DbPassShop::SetCreatedDateSource([] { return DateTime(2026, 3, 1, 18, 30, 0); });
    const std::vector<AccountDay> cases = {
        {DateTime(2026, 3, 1, 19, 0, 0), 1, TimeSpan(6, 5, 0, 0)},
        {DateTime(2026, 3, 4, 12, 0, 0), 1, TimeSpan(3, 12, 0, 0)},
        {DateTime(2026, 3, 7, 23, 0, 0), 1, TimeSpan(0, 1, 0, 0)},
        {DateTime(2026, 3, 8, 0, 0, 0), 2, TimeSpan(7, 0, 0, 0)},
        {DateTime(2026, 3, 22, 1, 0, 0), 4, TimeSpan(6, 23, 0, 0)},
    };
    for (const AccountDay& c : cases) {
        EXPECT_EQ(shop.GetCurrentSeason(c.now), c.season) << c.now.ToIsoString();
        EXPECT_EQ(shop.GetCurrentSeasonDay(c.now), c.left) << c.now.ToIsoString();
    }
    // A reset length of zero has no seasons to divide by and stays at season 1.
    shop.ResetDay = 0;
    EXPECT_EQ(shop.GetCurrentSeason(DateTime(2026, 9, 1)), 1);
}

// Only the Closed condition and values outside the enum refuse to be added. Products without
// seasons report season 0 or no time left rather than an error.
TEST_F(PassSeasons, ProductsWithoutSeasons) {
    const DbPassShop open = Product(PassCondition::Open, 0);
    const DbPassShop closed = Product(PassCondition::Closed, 0);
    const DateTime now(2026, 6, 1);
    EXPECT_TRUE(open.CanAdd(now));
    EXPECT_FALSE(closed.CanAdd(now));
    EXPECT_TRUE(Product(PassCondition::CheckDate, 7).CanAdd(now));
    EXPECT_TRUE(Shop().CanAdd(now));
    EXPECT_FALSE(Product(static_cast<PassCondition>(9), 0).CanAdd(now));
    EXPECT_EQ(open.GetCurrentSeason(now), 0);
    EXPECT_EQ(closed.GetCurrentSeasonDay(now), TimeSpan());
}

struct ServerMoment {
    DateTime now;
    bool expired;
};

// 366 days from 5 May 2026 end at 6 May 2027 00:00. The product counts as expired at its exact
// start and at its exact end, so only the time strictly between them is valid.
TEST_F(PassSeasons, ASeasonIsExpiredOutsideItsDays) {
    DbPassShop& shop = Shop();  // 2026-05-05 for 366 days
    for (const ServerMoment& c : {ServerMoment{DateTime(2026, 5, 4), true}, ServerMoment{DateTime(2026, 5, 5), true},
                                  ServerMoment{DateTime(2026, 5, 5, 0, 0, 1), false}, ServerMoment{DateTime(2027, 5, 5, 23, 0, 0), false},
                                  ServerMoment{DateTime(2027, 5, 6), true}}) {
        SetNow(c.now);
        EXPECT_EQ(shop.IsExpired(), c.expired) << c.now.ToIsoString();
    }
}

// With 2 days, 3 minutes and 40 seconds left, the result is the minutes part, 3 * 60 = 180. Under
// a day it is the seconds part, 40.
TEST_F(PassSeasons, TheCountdownFollowsTheServerTime) {
    SetNow(DateTime(2027, 5, 6) - TimeSpan(2, 0, 3, 40));
    EXPECT_EQ(Shop().GetNextUpdateSeconds(), 180);
    SetNow(DateTime(2027, 5, 6) - TimeSpan(0, 0, 3, 40));
    EXPECT_EQ(Shop().GetNextUpdateSeconds(), 40);
}

// ResetDb takes type, value and count for the free reward, then the same for the premium one. The
// goal is not among them and stays at 100.
TEST_F(PassSeasons, SoulPassRowsTakeNewRewards) {
    DbSoulPass& row = *DbSoulPass::Get(0);
    row.ResetDb(CurrencyType::Skill, 4, 2, CurrencyType::Pet, 5, 3);
    EXPECT_EQ(row.GetFreeRewardType(), CurrencyType::Skill);
    EXPECT_EQ(row.GetFreeRewardValue(), 4);
    EXPECT_EQ(row.GetFreeRewardCounts(), 2);
    EXPECT_EQ(row.GetPremiumRewardType(), CurrencyType::Pet);
    EXPECT_EQ(row.GetPremiumRewardValue(), 5);
    EXPECT_EQ(row.GetPremiumRewardCounts(), 3);
    EXPECT_EQ(row.GetGoal(), 100);
    // The highest goal is 200 and must be exceeded, so the soul ladder ends in a null pointer like
    // the stage ladder.
    EXPECT_EQ(DbSoulPass::GetFirstLarger(200), nullptr);
}

// No source for the account's creation date is set in this test, and a CheckDate season cannot be
// counted without one, so the call fails instead of assuming a date.
TEST_F(PassSeasons, ACheckDateProductWithoutAnAccountDateFails) {
    EXPECT_NE(ErrorOf([] { Product(PassCondition::CheckDate, 7).GetCurrentSeason(DateTime(2026, 1, 1)); }), "");
}

}  // namespace
