// The season pass: quest counters and their points, reward rows claimed singly or all at once,
// and the three flags the season screens follow.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "SeasonFixture.h"
#include "rules/SeasonPassController.h"
#include "userdata/DbUserBuying.h"

namespace {

using namespace SeasonTest;
using Controller::SeasonPassController;

// Tests write points, counters and claimed ids straight into Row(), then call Init or one of the
// narrower refresh methods before reading the flags and the next row.
class SeasonPassTest : public SeasonFixture {
protected:
    static SeasonPassController& Pass() { return SeasonPassController::I(); }
    static Data::DbUserSeasonPass& Row() { return SeasonPassController::Data(); }
    // Replaces the whole list of claimed ids without paying anything, which allows gaps such as 1,
    // 2, 4.
    static void Claimed(std::vector<std::int32_t> ids) { Row().Rewarded.SetValue(std::move(ids)); }
    static std::int32_t Progress(QuestType type) { return Row().Quest.at(type)->Value(); }
};

// The next row follows the highest claimed id, 4, and not the first gap. With 0 points no row is
// reached by points, so the flag can only come from row 3, skipped below the last claimed one.
TEST_F(SeasonPassTest, RewardedOneTwoFourPointsAtFiveWithThreeStillClaimable) {
    StartSeason();
    Claimed({1, 2, 4});
    Row().Point.SetValue(0);
    Pass().Init();
    EXPECT_EQ(Pass().GetLastRewardId(), 4);
    EXPECT_EQ(Pass().NextRewarded.Value(), 5);
    EXPECT_TRUE(Pass().CanGetReward.Value());

    // Nothing skipped and the next row out of reach: no reward to claim.
    Claimed({1, 2, 3, 4});
    Pass().CheckCanGetReward();
    EXPECT_FALSE(Pass().CanGetReward.Value());
    // NextRewarded is still 5 from Init, and row 5 needs 50 points, so reaching the need exactly
    // is enough.
    Row().Point.SetValue(50);
    Pass().CheckCanGetReward();
    EXPECT_TRUE(Pass().CanGetReward.Value());
}

// The 500 points and the finished PlayTime quest would turn both flags on in a running season, so
// the id 0 alone must keep them off.
TEST_F(SeasonPassTest, NoSeasonKeepsBothFlagsOffAndTheNextRowAlone) {
    Data::DbUserSeasonPass& row = StartSeason();
    row.CurrentId.SetValue(0);
    row.Point.SetValue(500);
    row.Quest.at(QuestType::PlayTime)->SetValue(5);
    // The controller is shared between tests and may carry a value from an earlier one, so the
    // test compares with what it finds and not with a fixed number.
    const std::int32_t next = Pass().NextRewarded.Value();
    Pass().Init();
    EXPECT_FALSE(Pass().CanGetReward.Value());
    EXPECT_FALSE(Pass().CanGetPoint.Value());
    EXPECT_EQ(Pass().NextRewarded.Value(), next);
}

TEST_F(SeasonPassTest, InitDropsCountersOfQuestsTheTableNoLongerHas) {
    Data::DbUserSeasonPass& row = StartSeason();
    // The fixture's quest table has only MonsterKillCount and PlayTime, so this counter has no row
    // behind it. Init must remove it and keep the other two.
    row.AddQuest(QuestType::BossKillCount, 99);
    Pass().Init();
    EXPECT_EQ(row.Quest.count(QuestType::BossKillCount), 0u);
    EXPECT_EQ(row.Quest.size(), 2u);
    EXPECT_FALSE(Pass().CanGetPoint.Value());
}

TEST_F(SeasonPassTest, CountersStopAtTheGoalAndAClaimedQuestIgnoresEvents) {
    StartSeason();
    Pass().Init();
    Row().Quest.at(QuestType::MonsterKillCount)->SetValue(8);
    // 8 + 5 would be 13; the counter is cut to the goal of 10, and that turns the point flag on.
    Pass().DoQuests(QuestType::MonsterKillCount, 5);
    EXPECT_EQ(Progress(QuestType::MonsterKillCount), 10);
    EXPECT_TRUE(Pass().CanGetPoint.Value());

    EXPECT_TRUE(Pass().GetPoint(QuestType::MonsterKillCount));
    EXPECT_EQ(Row().Point.Value(), 30);
    // The counter itself records the claim: kPointTaken replaces the progress, so no separate list
    // of claimed quests is checked here.
    EXPECT_EQ(Progress(QuestType::MonsterKillCount), Data::DbUserSeasonPass::kPointTaken);
    EXPECT_FALSE(Pass().CanGetPoint.Value());
    EXPECT_TRUE(Pass().CanGetReward.Value()) << "30 points reach rows 1 to 3";

    // A later event must not overwrite the mark, or the quest could fill up and pay its 30 points
    // again.
    Pass().DoQuests(QuestType::MonsterKillCount, 50);
    EXPECT_EQ(Progress(QuestType::MonsterKillCount), Data::DbUserSeasonPass::kPointTaken);
    // A kind without a season quest is not counted anywhere.
    Pass().DoQuests(QuestType::BossKillCount, 3);
    EXPECT_EQ(Row().Quest.count(QuestType::BossKillCount), 0u);
}

TEST_F(SeasonPassTest, OneRowClaimPaysItsLineAndMovesTheNextRow) {
    StartSeason();
    // 15 lies between the needs of row 1 (10) and row 2 (20), so one claim is refused and the
    // other accepted without changing the points.
    Row().Point.SetValue(15);
    Pass().Init();
    EXPECT_FALSE(Pass().GetReward(2)) << "row 2 needs 20 points";
    EXPECT_EQ(Money(CurrencyType::Dia), BigInteger(0));
    EXPECT_TRUE(toasts_.toasts.empty());

    EXPECT_TRUE(Pass().GetReward(1));
    EXPECT_EQ(Money(CurrencyType::Dia), BigInteger(100));
    // Diamonds paid as a reward also count in the wallet row's DiaGain, beside the balance.
    EXPECT_EQ(WalletRow().DiaGain, BigInteger(100));
    EXPECT_EQ(Row().Rewarded.Value(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(Pass().NextRewarded.Value(), 2);
    // The next row is now 2, which needs 20 points against 15, so the flag goes off within the
    // claim, with no further refresh call.
    EXPECT_FALSE(Pass().CanGetReward.Value());
    ASSERT_EQ(toasts_.toasts.size(), 1u);
    EXPECT_EQ(toasts_.toasts[0].first, SeasonPassController::kToastTitle);
    EXPECT_EQ(toasts_.toasts[0].second, (std::vector{Data::DbReward(CurrencyType::Dia, 100, 0)}));
}

TEST_F(SeasonPassTest, ClaimAllTakesTheReachedRowsInOrderAndMergesEqualLines) {
    StartSeason();
    Claimed({1, 2, 3});
    // 65 points reach rows 4, 5 and 6 (40, 50 and 60), while row 7 needs 70.
    Row().Point.SetValue(65);
    Pass().Init();
    Pass().GetAllRewards();
    EXPECT_EQ(Row().Rewarded.Value(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Pass().NextRewarded.Value(), 7);
    EXPECT_FALSE(Pass().CanGetReward.Value());
    ASSERT_EQ(toasts_.toasts.size(), 1u);
    // Lines keep the order in which rows first bring them: weapon 8 from row 4, then the 100
    // diamonds of rows 5 and 6 merged into one line of 200.
    EXPECT_EQ(toasts_.toasts[0].second,
              (std::vector{Data::DbReward(CurrencyType::Weapon, 1, 8), Data::DbReward(CurrencyType::Dia, 200, 0)}));
    EXPECT_EQ(Money(CurrencyType::Dia), BigInteger(200));
    EXPECT_EQ(items_.added, (std::vector{std::tuple{CurrencyType::Weapon, 8, 1}}));
}

// Rows 3 and 4 lie behind the claimed row 5 and are reached with 45 points. Their lines have the
// same type and count but the ids 7 and 8, so they must not merge. The claimed ids end up in
// ascending order although 5 was there first.
TEST_F(SeasonPassTest, ClaimAllKeepsDifferentItemsOnLinesOfTheirOwnAndTakesSkippedRows) {
    StartSeason();
    Claimed({1, 2, 5});
    Row().Point.SetValue(45);
    Pass().Init();
    Pass().GetAllRewards();
    EXPECT_EQ(Row().Rewarded.Value(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    ASSERT_EQ(toasts_.toasts.size(), 1u);
    EXPECT_EQ(toasts_.toasts[0].second,
              (std::vector{Data::DbReward(CurrencyType::Weapon, 1, 7), Data::DbReward(CurrencyType::Weapon, 1, 8)}));
}

TEST_F(SeasonPassTest, AfterTheLastRowTheNextRowStaysThereAndLevelUpRaisesThePoints) {
    StartSeason();
    Pass().Init();
    // Raises the points to the need of row 8, which is 80, and claims nothing by itself.
    Pass().LevelUpTo(8);
    EXPECT_EQ(Row().Point.Value(), 80);
    EXPECT_TRUE(Pass().CanGetReward.Value());
    Pass().GetAllRewards();
    EXPECT_EQ(Row().Rewarded.Value().size(), 8u);
    // There is no row 9, so the next row stays at 8. Its 80 points are reached, so the flag must
    // also take into account that row 8 is already claimed.
    EXPECT_EQ(Pass().NextRewarded.Value(), 8);
    EXPECT_FALSE(Pass().CanGetReward.Value());
}

// Rows 2 and 3 are premium; the season's product is 2020, bought or not.
class PremiumSeasonTest : public SeasonPassTest {
protected:
    static constexpr std::int32_t kProduct = 2020;

    // Replaces the base tables. Each row now pays 100 diamonds, so the balance tells how many rows
    // were paid. The season is started here, and the tests only set points and claims.
    void SetUp() override {
        SeasonPassTest::SetUp();
        std::vector<Data::DbSeasonPassReward> rewards;
        for (std::int32_t id = 1; id <= 8; ++id) {
            rewards.push_back(RewardRow(id, 10 * id, CurrencyType::Dia, 100));
            rewards.back().IsFree = id != 2 && id != 3;
        }
        UserDataTest::LoadTable(rewards);
        Data::DbSeasonPass season = DatedRow<Data::DbSeasonPass>(1, "2026.3.1");
        season.Duration = 30;
        // Ties the season to its product; BuySeasonProduct records a purchase under the same id.
        season.ShopId = kProduct;
        UserDataTest::LoadTable(std::vector{season});
        StartSeason();
    }
    // Writes the purchase straight into the wallet row, bypassing any shop code. The controller's
    // flags and next row are refreshed only by the WhenBuySeasonPass call that the tests make
    // afterwards.
    static void BuySeasonProduct() {
        auto counter = std::make_shared<Data::DbUserBuying>(Data::DbUserBuying{kProduct, 1});
        WalletRow().Buy.Add(
            std::make_unique<Data::DbField<std::shared_ptr<Data::DbUserBuying>>>(std::move(counter), 0, &WalletRow()));
    }
};

TEST_F(PremiumSeasonTest, WithoutTheSeasonsPassPremiumRowsWaitAndDoNotHoldTheFlagOn) {
    // 45 points reach rows 1 to 4. Only 1 and 4 are free, so the first claim pays 200 diamonds and
    // leaves 2 and 3 as gaps. Such gaps would normally hold the flag on, as the skipped row 3 does
    // in the first test.
    Row().Point.SetValue(45);
    Pass().Init();
    EXPECT_FALSE(Pass().IsSeasonPassPurchased());
    EXPECT_FALSE(Pass().GetReward(2));
    Pass().GetAllRewards();
    EXPECT_EQ(Row().Rewarded.Value(), (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(Money(CurrencyType::Dia), BigInteger(200));
    EXPECT_EQ(Pass().NextRewarded.Value(), 5);
    EXPECT_FALSE(Pass().CanGetReward.Value()) << "rows 2 and 3 wait for the pass";

    BuySeasonProduct();
    EXPECT_TRUE(Pass().IsSeasonPassPurchased());
    Pass().WhenBuySeasonPass();
    EXPECT_TRUE(Pass().CanGetReward.Value());
    // Pays just the two rows left waiting, taking the balance from 200 to 400; rows 1 and 4 are
    // not paid again.
    Pass().GetAllRewards();
    EXPECT_EQ(Row().Rewarded.Value(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(Money(CurrencyType::Dia), BigInteger(400));
}

TEST_F(PremiumSeasonTest, TheNextRowPassesOverReachedPremiumRowsOnlyWithoutThePass) {
    Claimed({1});
    Row().Point.SetValue(35);
    Pass().Init();
    EXPECT_EQ(Pass().NextRewarded.Value(), 4) << "rows 2 and 3 are reached but premium";
    EXPECT_FALSE(Pass().CanGetReward.Value()) << "row 4 is not reached";
    // At 25 points row 2 is still passed over, but row 3 needs 30, so the search stops there even
    // though the row is premium.
    Row().Point.SetValue(25);
    Pass().SetNextRewardId();
    EXPECT_EQ(Pass().NextRewarded.Value(), 3) << "row 3 is not reached yet";
    BuySeasonProduct();
    Pass().WhenBuySeasonPass();
    // With the pass row 2 counts like a free one. It is the first row after the claimed 1, and 25
    // points cover its 20, so the flag comes on as well.
    EXPECT_EQ(Pass().NextRewarded.Value(), 2);
    EXPECT_TRUE(Pass().CanGetReward.Value());
}

}  // namespace
