// The drop event: which event is current and for how long it drops and sells, judged on day
// changes only, and the coins of a play minute and of the time away.
#include <gtest/gtest.h>

#include "SeasonFixture.h"
#include "rules/DropEventController.h"

namespace {

using namespace SeasonTest;
using Controller::DropEventController;

// Event 1 starts 2026-03-01, drops for 5 days and sells for 8; event 2 overlaps it from 03-03.
class DropEventTest : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        Data::DbDropEvent first = DatedRow<Data::DbDropEvent>(1, "2026.3.1");
        first.DropDuration = 5, first.ShopDuration = 8;
        Data::DbDropEvent second = DatedRow<Data::DbDropEvent>(2, "2026.3.3");
        second.DropDuration = 20, second.ShopDuration = 30;
        UserDataTest::LoadTable(std::vector{first, second});
        // This judges a date before both events, so each test starts with no current event,
        // whatever the shared controller held before.
        Drop().HandleDayDiff(Utc(2026, 1, 1), 1);
    }

    static DropEventController& Drop() { return DropEventController::I(); }
};

TEST_F(DropEventTest, BothWindowsHoldTheirLastInstant) {
    struct Case {
        platform::DateTime now;
        std::int32_t event;
        bool drops;
    };
    // Event 1 drops through 03-01 + 5 days = 03-06 00:00:00 and sells through 03-09 00:00:00. One
    // second later event 2, already running, takes over until 03-03 + 30 days = 04-02. Event 0
    // means none is current.
    const std::vector<Case> cases{
        {Utc(2026, 2, 28, 23, 59, 59), 0, false},
        {Utc(2026, 3, 1), 1, true},
        {Utc(2026, 3, 6), 1, true},
        {Utc(2026, 3, 6, 0, 0, 1), 1, false},
        {Utc(2026, 3, 9), 1, false},
        {Utc(2026, 3, 9, 0, 0, 1), 2, true},
        {Utc(2026, 4, 2), 2, false},
        {Utc(2026, 4, 2, 0, 0, 1), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToIsoString());
        Drop().HandleDayDiff(c.now, 1);
        EXPECT_EQ(Drop().CurEvent(), c.event);
        EXPECT_EQ(Drop().CanUseShop.Value(), c.event != 0);
        EXPECT_EQ(Drop().CanDrop(), c.drops);
    }
}

// On 03-04 both events are running; event 2 has to wait until the shop of event 1 closes.
TEST_F(DropEventTest, WithOverlappingEventsTheEarlierRowIsCurrent) {
    Drop().HandleDayDiff(Utc(2026, 3, 4), 1);
    EXPECT_EQ(Drop().CurEvent(), 1);
}

TEST_F(DropEventTest, ADayCountOfZeroChangesNothingAndAForcedCallJudgesAgain) {
    Drop().HandleDayDiff(Utc(2026, 3, 2), 1);
    int raised = 0;
    const engine::Subscription watch = Drop().CanUseShop.ValueChanged.Subscribe([&] { ++raised; });
    // This date is past both events, so judging it would clear event 1; with a day count of 0 the
    // old answer must stay.
    Drop().HandleDayDiff(Utc(2026, 5, 1), 0);
    EXPECT_EQ(Drop().CurEvent(), 1);
    EXPECT_TRUE(Drop().CanDrop());
    EXPECT_EQ(raised, 0);
    Drop().ForceHandleDayDiff(Utc(2026, 5, 1), 0);
    EXPECT_EQ(Drop().CurEvent(), 0);
    EXPECT_FALSE(Drop().CanUseShop.Value());
    EXPECT_FALSE(Drop().CanDrop());
    // The shop flag went from true to false once, and only in the forced call.
    EXPECT_EQ(raised, 1);
}

TEST_F(DropEventTest, APlayMinutePaysOneOrTwoCoinsAndLogsThemOnTheLadderOnly) {
    Drop().HandleDayDiff(Utc(2026, 3, 2), 1);
    random_.script = {2, 1};
    Drop().TryDrop();
    EXPECT_EQ(Money(CurrencyType::DropEventMoney), BigInteger(2));
    // The upper bound is exclusive, so a draw from (1, 3) gives 1 or 2 coins.
    EXPECT_EQ(random_.ranges, (std::vector<std::pair<int, int>>{{1, 3}}));
    ASSERT_EQ(rewards_.logged.size(), 1u);
    EXPECT_EQ(rewards_.logged[0], std::tuple(CurrencyType::DropEventMoney, BigInteger(2), -1));

    // In the raid dungeon the second scripted draw still pays, 2 + 1 = 3, but the log keeps its
    // single entry.
    field_.field = Data::FieldType::RaidDungeon;
    Drop().TryDrop();
    EXPECT_EQ(Money(CurrencyType::DropEventMoney), BigInteger(3));
    EXPECT_EQ(rewards_.logged.size(), 1u);
}

TEST_F(DropEventTest, NoCoinsWhileTheEventDoesNotDrop) {
    // 03-07 lies between the last drop on 03-06 and the shop's end on 03-09.
    Drop().HandleDayDiff(Utc(2026, 3, 7), 1);
    ASSERT_TRUE(Drop().CanUseShop.Value());
    Drop().TryDrop();
    EXPECT_EQ(Money(CurrencyType::DropEventMoney), BigInteger(0));
    EXPECT_FALSE(Drop().TryGetOfflineReward(3600).has_value());
}

TEST_F(DropEventTest, TimeAwayPaysForEveryWholeMinute) {
    Drop().HandleDayDiff(Utc(2026, 3, 2), 1);
    // Under a minute still yields a line, with 0 coins; an empty optional is the answer when the
    // event does not drop.
    const std::optional<Data::DbRewardBig> underAMinute = Drop().TryGetOfflineReward(59);
    ASSERT_TRUE(underAMinute.has_value());
    EXPECT_EQ(underAMinute->count, BigInteger(0));
    EXPECT_EQ(underAMinute->currencyType, CurrencyType::DropEventMoney);

    // 659 seconds hold 10 whole minutes with one draw each, and these ten draws add up to 16. The
    // 59 seconds above drew nothing, or more than 10 ranges would be recorded.
    random_.script = {2, 2, 1, 2, 1, 1, 2, 2, 1, 2};
    const std::optional<Data::DbRewardBig> tenMinutes = Drop().TryGetOfflineReward(10 * 60 + 59);
    ASSERT_TRUE(tenMinutes.has_value());
    EXPECT_EQ(tenMinutes->count, BigInteger(16));
    EXPECT_EQ(random_.ranges.size(), 10u);
    EXPECT_EQ(Money(CurrencyType::DropEventMoney), BigInteger(0)) << "the popup grants the line";
}

}  // namespace
