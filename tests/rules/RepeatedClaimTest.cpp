// Every claim of the season pass, the attendances and the wisdom summons pays once: a second
// call, as from a double tap, pays nothing and changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ItemFixture.h"
#include "SeasonFixture.h"
#include "data/DbWisdomSummonCount.h"
#include "data/DbWisdomSummonProbability.h"
#include "rules/AttendController.h"
#include "rules/EventAttendController.h"
#include "rules/SeasonPassController.h"
#include "rules/WisdomController.h"

namespace {

using namespace SeasonTest;
using Controller::AttendController;
using Controller::EventAttendController;
using Controller::SeasonPassController;
using Controller::WisdomController;

// Puts every claim in a payable state at once, so each case can call its claim straight away. A
// case passes only if the first call returns true and the second returns false, with the same
// Paid() text after both.
class RepeatedClaimTest : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        using UserDataTest::LoadTable;
        // One check-in row of 40 diamonds; a wisdom summon of one Heroic5 item.
        Data::DbAttendEvent event = DatedRow<Data::DbAttendEvent>(1, "2026.3.1");
        // Ten days from March 1 take in March 5, the day handed to both attendance controllers
        // below.
        event.Duration = 10;
        // Both check-in days point at row 11, so a repeated check-in that moved on to the next day
        // would still find 40 diamonds to pay and show up in Paid().
        event.RewardIds = {11, 11};
        LoadTable(std::vector{event});
        std::vector<Data::DbAttendEventReward> rewards(1);
        rewards[0].Id = 11, rewards[0].Rewards = {"Dia:40"};
        LoadTable(rewards);
        std::vector<Data::DbWisdomSummonCount> counts(1);
        counts[0].Id = 1, counts[0].SummonCount = 1;
        LoadTable(counts);
        std::vector<Data::DbWisdomSummonProbability> odds(1);
        odds[0].Id = 1, odds[0].Heroic5 = 1'000'000;
        LoadTable(odds);
        LoadTable(ItemTest::Ladder<Data::DbWeapon>());
        LoadTable(ItemTest::Ladder<Data::DbAccessory>());

        // The day change has to come after SeasonFixture::SetUp, which resets the attendance rows,
        // and before the first Attend call.
        AttendController::Data().HandleDayDiff(Utc(2026, 3, 5), 1);
        EventAttendController::Data().HandleDayDiff(Utc(2026, 3, 5), 1);
        Data::DbUserSeasonPass& season = StartSeason();
        // Ten points are exactly what row 1 needs, while row 2 needs 20, so one row is claimable
        // and a claim of it adds 100 diamonds.
        season.Point.SetValue(10);
        // Five is the goal of the PlayTime quest. Its 20 points on top of the 10 above give the 30
        // expected in the quest case.
        season.Quest.at(QuestType::PlayTime)->SetValue(5);
        SeasonPassController::I().Init();
    }

    // What a claim can change: diamonds, items handed out and toasts shown.
    std::string Paid() const {
        // All four amounts go into one string, so a claim that touches the wrong one fails too,
        // and the message shows the whole state.
        return Money(CurrencyType::Dia).ToString() + " dia, " + std::to_string(items_.added.size()) + " items, " +
               std::to_string(toasts_.toasts.size()) + " toasts, " +
               std::to_string(SeasonPassController::Data().Point.Value()) + " points";
    }
};

TEST_F(RepeatedClaimTest, ASecondClaimPaysNothing) {
    struct Case {
        std::string claim;
        std::function<bool()> call;
        // The Paid() text expected after the first call and, unchanged, after the second.
        std::string once;
    };
    const std::vector<Case> cases{
        {"attendance day", [] { return AttendController::I().Attend(Define::AttendType::Weekday, 5); },
         "5000 dia, 0 items, 0 toasts, 10 points"},
        {"event attendance day", [] { return EventAttendController::I().Attend({}); },
         "40 dia, 0 items, 0 toasts, 10 points"},
        {"season-pass row", [] { return SeasonPassController::I().GetReward(1); },
         "100 dia, 0 items, 1 toasts, 10 points"},
        {"season-pass quest points", [] { return SeasonPassController::I().GetPoint(QuestType::PlayTime); },
         "0 dia, 0 items, 0 toasts, 30 points"},
        {"free wisdom summon", [] { return !WisdomController::I().UseFreeReward().empty(); },
         "0 dia, 1 items, 1 toasts, 10 points"},
        {"advertisement wisdom summon", [] { return !WisdomController::I().UseAdReward().empty(); },
         "0 dia, 1 items, 1 toasts, 10 points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claim);
        // The expected texts count from a new start: the quest case ends on 30 points and the next
        // one expects 10 again. Without this the payments of earlier cases would add up.
        Fresh();
        toasts_.toasts.clear();
        EXPECT_TRUE(c.call());
        EXPECT_EQ(Paid(), c.once);
        EXPECT_FALSE(c.call());
        EXPECT_EQ(Paid(), c.once);
    }
}

TEST_F(RepeatedClaimTest, ClaimAllAfterEverythingIsClaimedPaysNothing) {
    SeasonPassController& pass = SeasonPassController::I();
    pass.GetAllRewards();
    // Stops the test here if the first call paid nothing, since the second check would then prove
    // nothing about repeats.
    ASSERT_EQ(Money(CurrencyType::Dia), BigInteger(100));
    pass.GetAllRewards();
    EXPECT_EQ(Money(CurrencyType::Dia), BigInteger(100));
    // The list is compared as a whole, so an id recorded twice would fail even if no diamonds were
    // paid.
    EXPECT_EQ(SeasonPassController::Data().Rewarded.Value(), (std::vector<std::int32_t>{1}));
}

}  // namespace
