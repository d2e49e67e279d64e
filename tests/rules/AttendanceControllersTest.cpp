// Monthly attendance, the seven-day event attendance and wisdom: the days and rows paid, the
// wisdom levels gained and the two daily wisdom summons.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "ItemFixture.h"
#include "SeasonFixture.h"
#include "data/DbWisdomLevel.h"
#include "data/DbWisdomSummonCount.h"
#include "data/DbWisdomSummonProbability.h"
#include "rules/AttendController.h"
#include "rules/EventAttendController.h"
#include "rules/WisdomController.h"

namespace {

using namespace SeasonTest;
using Controller::AttendController;
using Controller::EventAttendController;
using Controller::WisdomController;
using AttendType = Define::AttendType;

class AttendTest : public SeasonFixture {
protected:
    static AttendController& Attend() { return AttendController::I(); }
    // Makes the given day of March 2026 the current one for the attendance row. Call it before
    // attending, because with no day handled there is nothing to take.
    static void OnDay(int day) { AttendController::Data().HandleDayDiff(Utc(2026, 3, day), 1); }
};

TEST_F(AttendTest, AnyDayFromTheFirstToTodayLeftOpenCanBeTaken) {
    OnDay(5);
    // Taking day 5 before days 3 and 4 shows that the order is free. Of days 1 to 5 this leaves
    // two open.
    for (const int day : {1, 2, 5}) ASSERT_TRUE(Attend().Attend(AttendType::Weekday, day));
    EXPECT_TRUE(Attend().CanAnyAttend()) << "days 3 and 4 are open";
    Attend().Attend(AttendType::Weekday, 3);
    Attend().Attend(AttendType::Weekday, 4);
    EXPECT_FALSE(Attend().CanAnyAttend());
    EXPECT_TRUE(Attend().IsRewarded(4));
    EXPECT_FALSE(Attend().IsRewarded(6));
}

TEST_F(AttendTest, NoDayHandledYetLeavesNothingToTake) { EXPECT_FALSE(Attend().CanAnyAttend()); }

TEST_F(AttendTest, EachKindOfDayPaysItsDiamondsAndCountsThem) {
    // The payout follows the kind passed in, not the calendar: 3 March 2026 is a Tuesday and is
    // paid here as Weekend.
    const std::vector<std::tuple<AttendType, int, std::int64_t>> cases{
        {AttendType::Weekday, 2, 5000}, {AttendType::Weekend, 3, 10000}, {AttendType::DDay, 5, 15000}};
    for (const auto& [type, day, dia] : cases) {
        // Starts over for each case, since the balance, the gain log and the quest list are
        // compared with one payment and not a running total.
        Fresh();
        OnDay(5);
        SCOPED_TRACE(dia);
        Attend().Attend(type, day);
        EXPECT_EQ(Money(CurrencyType::Dia), BigInteger(dia));
        EXPECT_EQ(WalletRow().DiaGain, BigInteger(dia));
        EXPECT_EQ(quests_.done, (std::vector{std::pair{QuestType::Dia, static_cast<std::int32_t>(dia)}}));
    }
}

TEST_F(AttendTest, AttendingRefreshesTheAttendanceDot) {
    OnDay(2);
    Data::DbUserBadge& badge = *Data::DbUserBadge::Get(0);
    // The dot is lit by hand, so the final false can only come from attending and not from a dot
    // that was off all along.
    badge.Attend.SetValue(true);
    Attend().Attend(AttendType::Weekday, 1);
    EXPECT_TRUE(badge.Attend.Value()) << "day 2 is still open";
    Attend().Attend(AttendType::Weekday, 2);
    EXPECT_FALSE(badge.Attend.Value());
}

TEST_F(AttendTest, AKindOutsideTheThreeThrowsBeforePaying) {
    OnDay(5);
    EXPECT_ANY_THROW(Attend().Attend(static_cast<AttendType>(3), 5));
    // The day stays open and the balance stays 0, so an unknown kind is rejected ahead of both
    // writes.
    EXPECT_FALSE(Attend().IsRewarded(5));
    EXPECT_EQ(Money(CurrencyType::Dia), BigInteger(0));
}

class EventAttendTest : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        Data::DbAttendEvent event = DatedRow<Data::DbAttendEvent>(1, "2026.3.1");
        event.Duration = 10;
        // Rows are claimed in list order, with RewardedCount as the index: 0 picks reward 11 and 1
        // picks reward 12.
        event.RewardIds = {11, 12};
        UserDataTest::LoadTable(std::vector{event});
        std::vector<Data::DbAttendEventReward> rewards(2);
        // Two diamond lines in one row let the test tell the amount paid from the amount logged.
        rewards[0].Id = 11, rewards[0].Rewards = {"Gold:300", "Dia:500", "Dia:7"};
        rewards[1].Id = 12, rewards[1].Rewards = {"Gold:900"};
        UserDataTest::LoadTable(rewards);
        // Handling a day is what opens the claim, so it follows the loading of the event and its
        // rewards.
        EventAttendController::Data().HandleDayDiff(Utc(2026, 3, 2), 1);
    }

    static Data::DbUserEventAttend& Row() { return EventAttendController::Data(); }
};

TEST_F(EventAttendTest, AClaimPaysTheNextRowOnceAndHandsOverTheToast) {
    ASSERT_TRUE(Row().CanRewarded.Value());
    std::function<void()> toast;
    // The claim does not show the toast itself. It passes a function to the callback, which is
    // kept here and run further down.
    EXPECT_TRUE(EventAttendController::I().Attend([&](std::function<void()> show) { toast = std::move(show); }));
    EXPECT_EQ(Money(CurrencyType::Gold), BigInteger(300));
    EXPECT_EQ(Money(CurrencyType::Dia), BigInteger(507));
    // The wallet receives 500 + 7 = 507 diamonds, while the gain log holds just the 500.
    EXPECT_EQ(WalletRow().DiaGain, BigInteger(500)) << "the first diamond line is logged";
    EXPECT_EQ(Row().RewardedCount.Value(), 1);
    EXPECT_EQ(Row().LastRewardedDate, now_);
    EXPECT_FALSE(Row().CanRewarded.Value());
    ASSERT_TRUE(toast);
    EXPECT_TRUE(toasts_.toasts.empty()) << "the screen decides when the toast shows";
    toast();
    ASSERT_EQ(toasts_.toasts.size(), 1u);
    EXPECT_EQ(toasts_.toasts[0].first, 210283);
    // The toast lists the three lines as written in the row; the two diamond lines are not added
    // together.
    EXPECT_EQ(toasts_.toasts[0].second.size(), 3u);

    // The next day opens the second row.
    now_ = Utc(2026, 3, 6, 12);
    Row().HandleDayDiff(now_, 1);
    // Empty braces make an empty callback, and the claim still pays. RewardedCount is 1, so row 12
    // adds 900 gold to the 300 held.
    EXPECT_TRUE(EventAttendController::I().Attend({}));
    EXPECT_EQ(Money(CurrencyType::Gold), BigInteger(1200));
}

TEST_F(EventAttendTest, AnEventWithoutARowLeftPaysNothing) {
    // The count equals the number of reward ids, so the index is past the last row. The claim then
    // returns false without running the callback or raising the count.
    Row().RewardedCount.SetValue(2);
    bool called = false;
    EXPECT_FALSE(EventAttendController::I().Attend([&](auto) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(Money(CurrencyType::Gold), BigInteger(0));
    EXPECT_EQ(Row().RewardedCount.Value(), 2);
}

// Levels 1 to 3 need 0, 100 and 250; each level's summon draws two items from Heroic5 or Mythic5.
class WisdomTest : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        using UserDataTest::LoadTable;
        std::vector<Data::DbWisdomLevel> levels(3);
        std::vector<Data::DbWisdomSummonCount> counts(3);
        std::vector<Data::DbWisdomSummonProbability> odds(3);
        // Each figure is the price of one level and not a running total, so gaining a level uses
        // up that much experience.
        const std::array<std::int64_t, 3> needs{0, 100, 250};
        for (std::int32_t level = 1; level <= 3; ++level) {
            const auto at = static_cast<std::size_t>(level - 1);
            levels[at].Id = level, levels[at].NeedExp = needs[at];
            counts[at].Id = level, counts[at].SummonCount = 2;
            // The two grades split 1'000'000 in half: a roll of 0 gives Heroic5 and 999'999, the
            // highest roll, gives Mythic5.
            odds[at].Id = level, odds[at].Heroic5 = 500'000, odds[at].Mythic5 = 500'000;
        }
        LoadTable(levels);
        LoadTable(counts);
        LoadTable(odds);
        // The summon hands out weapons and accessories by id, so both item tables must hold the
        // drawn ids.
        LoadTable(ItemTest::Ladder<Data::DbWeapon>());
        LoadTable(ItemTest::Ladder<Data::DbAccessory>());
        Wisdom().Init();
    }

    static WisdomController& Wisdom() { return WisdomController::I(); }
    static Data::DbUserWisdom& Row() { return WisdomController::Data(); }
};

TEST_F(WisdomTest, ExperienceGainsEveryLevelItReachesAndReappliesTheBonuses) {
    // From level 1, 400 - 100 reaches level 2 with 300 left, and 300 - 250 reaches level 3 with 50
    // left.
    Wisdom().AddExp(400);
    EXPECT_EQ(Row().Level.Value(), 3);
    EXPECT_EQ(Row().Exp.Value(), 50);
    // Two levels were gained but each bonus is applied once, after the whole gain.
    EXPECT_EQ(stats_.applied, (std::vector{StatType::WisdomAttackBonus, StatType::WisdomHpBonus}));
}

TEST_F(WisdomTest, AtTheTopLevelExperienceOnlyAccumulates) {
    Row().Level.SetValue(3);
    Row().Exp.SetValue(10);
    // There is no level 4 to pay for, so nothing is deducted: 10 + 1000 = 1010.
    Wisdom().AddExp(1000);
    EXPECT_EQ(Row().Level.Value(), 3);
    EXPECT_EQ(Row().Exp.Value(), 1010);
}

TEST_F(WisdomTest, ExperienceShortOfTheNextLevelStaysInTheLevel) {
    // One point short of the 100 that level 2 needs.
    Wisdom().AddExp(99);
    EXPECT_EQ(Row().Level.Value(), 1);
    EXPECT_EQ(Row().Exp.Value(), 99);
}

TEST_F(WisdomTest, TheSummonDrawsTheGradeBeforeTheKindForEveryItem) {
    // Heroic5 accessory, then Mythic5 weapon; ids follow the full grade (id = grade + 1).
    random_.script = {0, 1, 999'999, 0};
    // The script is used in pairs: 0 and 1 give Heroic5 and accessory, 999'999 and 0 give Mythic5
    // and weapon.
    const std::vector<Data::DbReward> lines = Wisdom().UseFreeReward();
    const std::vector expected{Data::DbReward(CurrencyType::Accessory, 1, 25),
                               Data::DbReward(CurrencyType::Weapon, 1, 35)};
    EXPECT_EQ(lines, expected);
    // Swapping the grade and kind draws would change the results of a given script, so the order
    // of the ranges is checked as well.
    EXPECT_EQ(random_.ranges, (std::vector<std::pair<int, int>>{{0, 1'000'000}, {0, 2}, {0, 1'000'000}, {0, 2}}));
    // These tuples hold kind, id, count, while the reward lines above are built as kind, count,
    // id.
    EXPECT_EQ(items_.added,
              (std::vector{std::tuple{CurrencyType::Accessory, 25, 1}, std::tuple{CurrencyType::Weapon, 35, 1}}));
    ASSERT_EQ(toasts_.toasts.size(), 1u);
    EXPECT_EQ(toasts_.toasts[0], std::pair(WisdomController::kToastTitle, expected));
}

TEST_F(WisdomTest, TheFreeSummonClosesItsFlagAndTheAdvertisementOneStaysOpen) {
    EXPECT_TRUE(Wisdom().CanRewarded.Value());
    Wisdom().UseFreeReward();
    // CanRewarded follows the free summon alone, whereas CanGetReward stays true as long as either
    // of the two summons is left.
    EXPECT_FALSE(Wisdom().CanRewarded.Value());
    EXPECT_TRUE(Wisdom().CanGetReward());
    Wisdom().UseAdReward();
    EXPECT_FALSE(Wisdom().CanGetReward());
    // A new day frees both again, and the flag follows.
    Row().IsFreeRewarded.SetValue(false);
    // Writing the row is enough to update the flag; no controller method is called in between.
    EXPECT_TRUE(Wisdom().CanRewarded.Value());
}

}  // namespace
