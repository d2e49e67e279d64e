/*
 * Feeds events, states, claims and dates into the QuestController singleton and checks the user
 * rows and the neighbours' recorder afterwards. Events add to the list quests and to the current
 * main quest; states overwrite the main quest's count and leave the list quests alone. A claim
 * pays through the neighbours, and a daily claim is itself an event that can complete another
 * daily row. Claiming the main quest moves its single row along a chain of guide and main quests.
 * The quest ids, goals and rewards behind the expected numbers come from the fixture's tables.
 */
#include "QuestFixture.h"

namespace QuestTest {
namespace {

using UserDataTest::Utc;

// A list quest: where it starts, the events it receives, and where it ends.
struct CountCase {
    const char* name;
    std::int32_t id;
    std::int32_t count;
    bool rewarded;
    std::vector<std::int32_t> events;
    std::int32_t expectedCount;
    // Counts change notifications, so an event that changes nothing must not write the same value
    // again.
    int expectedWrites;
};

class QuestCountTest : public QuestFixture, public ::testing::WithParamInterface<CountCase> {};

// The starting values are written before the counter is attached, so only writes made by the
// events are counted.
TEST_P(QuestCountTest, CountsTheKillsUpToItsGoal) {
    const CountCase& c = GetParam();
    Row(c.id).Count.SetValue(c.count);
    Row(c.id).IsRewarded.SetValue(c.rewarded);
    UserDataTest::WriteCounter writes(Row(c.id).Count.ValueChanged);
    for (std::int32_t add : c.events) Quests().DoQuests(QuestType::MonsterKillCount, add);
    EXPECT_EQ(Row(c.id).Count.Value(), c.expectedCount);
    EXPECT_EQ(writes.count(), c.expectedWrites);
}

// A daily or weekly row stops at its goal of 10: 8 + 5 gives 10, not 13, in one write. A repeat
// row has no ceiling, so 8 + 5 + 12 gives 25 in two writes.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestCountTest,
    ::testing::Values(CountCase{"DailyCapsAtGoal", 1, 8, false, {5}, 10, 1},
                      CountCase{"DailyAtGoalWritesNothing", 1, 8, false, {5, 1}, 10, 1},
                      CountCase{"DailyClaimedIgnoresEvents", 1, 0, true, {5}, 0, 0},
                      CountCase{"WeeklyCapsAtGoal", 2, 9, false, {3}, 10, 1},
                      CountCase{"RepeatHasNoCap", 3, 8, false, {5, 12}, 25, 2}),
    [](const auto& param) { return std::string(param.param.name); });

// The quest's goal is 20, so 18 + 5 stops there. The guide check runs on that first event only.
TEST_F(QuestFixture, AnEventIsForwardedAndReachesTheMainQuest) {
    Place(11001, false, 18, 0);
    Quests().DoQuests(QuestType::MonsterKillCount, 5);
    EXPECT_EQ(around_.events, (std::vector{std::pair{QuestType::MonsterKillCount, 5}}));
    EXPECT_EQ(MainRow().DoCount.Value(), 20);
    // Reaching the goal shows the toast once; later kills change nothing.
    Quests().DoQuests(QuestType::MonsterKillCount, 5);
    EXPECT_EQ(around_.toasts, (std::vector{Controller::QuestController::kGoalReachedToast}));
    EXPECT_EQ(around_.guideChecks, 1);
    EXPECT_EQ(MainRow().DoCount.Value(), 20);
}

// The goal is 3, yet the count becomes 7, because a state shows the real value instead of progress
// towards the goal.
TEST_F(QuestFixture, AStateSetsTheMainQuestWithoutCapOrToast) {
    Place(11002, false, 0, 0);
    Quests().SetQuest(QuestType::CheckStageClear, 7);
    EXPECT_EQ(MainRow().DoCount.Value(), 7);
    EXPECT_EQ(around_.guideChecks, 1);
    EXPECT_TRUE(around_.toasts.empty());
    // Returning level points or losing a state lowers the count.
    Quests().SetQuest(QuestType::CheckStageClear, 1);
    EXPECT_EQ(MainRow().DoCount.Value(), 1);
    // Both states are forwarded, including the one that lowered the count.
    EXPECT_EQ(around_.states.size(), 2u);
    // List quests never follow a state.
    EXPECT_EQ(Row(1).Count.Value(), 0);
}

// The claim on row 1 raises row 5, which counts daily clears. The refused second claim must not
// raise it again, or one quest could complete it.
TEST_F(QuestFixture, ADailyClaimPaysOnceAndCountsTheDailyClear) {
    Row(1).Count.SetValue(10);
    EXPECT_EQ(Quests().GetReward(Row(1)), (std::pair{CurrencyType::Dia, std::int64_t{100}}));
    EXPECT_TRUE(Row(1).IsRewarded.Value());
    EXPECT_EQ(around_.diaLog, 100);
    EXPECT_EQ(Row(5).Count.Value(), 1);
    // A second tap on the same row pays nothing.
    EXPECT_EQ(Quests().GetReward(Row(1)).second, 0);
    EXPECT_EQ(around_.paid.size(), 1u);
    EXPECT_EQ(Row(5).Count.Value(), 1);
}

// A count of 25 against a goal of 10 holds two full rounds, so it pays 2 x 7 Gold and leaves 5.
// The row is never marked as rewarded, so it can go on counting.
TEST_F(QuestFixture, ARepeatClaimPaysTheMultipleAndKeepsTheRest) {
    Row(3).Count.SetValue(25);
    EXPECT_EQ(Quests().GetReward(Row(3)), (std::pair{CurrencyType::Gold, std::int64_t{14}}));
    EXPECT_EQ(Row(3).Count.Value(), 5);
    EXPECT_FALSE(Row(3).IsRewarded.Value());
    EXPECT_EQ(around_.diaLog, 0);
    EXPECT_FALSE(Row(3).CanRewarded());
}

TEST_F(QuestFixture, ClaimAllTakesARowCompletedEarlierInThePass) {
    // Rows 1 and 4 come before row 5 (two daily clears), so their claims complete it in the same pass.
    Row(1).Count.SetValue(10);
    Row(4).Count.SetValue(1);
    const auto totals = Quests().GetAllReward(QuestCycleType::Daily);
    // The Gold is 3 from row 4 plus 1 from row 5. Row 6 has no progress and row 2 is weekly, so
    // neither takes part.
    EXPECT_EQ(totals, (std::map<CurrencyType, std::int64_t>{{CurrencyType::Dia, 100}, {CurrencyType::Gold, 4}}));
    EXPECT_TRUE(Row(5).IsRewarded.Value());
    // Row 5's own claim counts a third daily clear, which it no longer takes.
    EXPECT_EQ(Row(5).Count.Value(), 2);
    EXPECT_FALSE(Row(6).IsRewarded.Value());
    EXPECT_FALSE(Row(2).IsRewarded.Value());
}

TEST_F(QuestFixture, ClaimAllLeavesARowCompletedByALaterRow) {
    // Row 6 comes after row 5: its claim makes row 5's second daily clear, for the next claim.
    Row(5).Count.SetValue(1);
    Row(6).Count.SetValue(1);
    const auto totals = Quests().GetAllReward(QuestCycleType::Daily);
    // Row 6 alone pays here. Row 5 had already been passed with a count of 1, so its reward is not
    // in the totals.
    EXPECT_EQ(totals, (std::map<CurrencyType, std::int64_t>{{CurrencyType::Gold, 5}}));
    EXPECT_TRUE(Row(5).CanRewarded());
}

struct ResetCase {
    const char* name;
    platform::DateTime last;
    platform::DateTime now;
    bool dailyReset;
    bool weeklyReset;
};

class QuestResetTest : public QuestFixture, public ::testing::WithParamInterface<ResetCase> {};

// The repeat row keeps its count on any date. Resets go by the calendar and not by elapsed time:
// Sunday 23:00 to Monday 00:01 resets both kinds, and Wednesday to the next Tuesday is only six
// days but crosses a Monday. A clock that went back resets nothing.
TEST_P(QuestResetTest, ResetsByCalendarDayAndWeekFromMonday) {
    const ResetCase& c = GetParam();
    around_.resetDate = c.last;
    for (std::int32_t id : {1, 2, 3}) {
        Row(id).Count.SetValue(10);
        Row(id).IsRewarded.SetValue(true);
    }
    Quests().HandleDayDiff(c.now, 0);
    EXPECT_EQ(Row(1).Count.Value(), c.dailyReset ? 0 : 10);
    EXPECT_EQ(Row(1).IsRewarded.Value(), !c.dailyReset);
    EXPECT_EQ(Row(2).Count.Value(), c.weeklyReset ? 0 : 10);
    EXPECT_EQ(Row(2).IsRewarded.Value(), !c.weeklyReset);
    EXPECT_EQ(Row(3).Count.Value(), 10);
    // The date is stored even when nothing was reset or the clock went back.
    EXPECT_EQ(around_.resetDate, c.now);
}

// 2026-12-27 is a Sunday.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestResetTest,
    ::testing::Values(ResetCase{"SameDay", Utc(2026, 12, 28, 1), Utc(2026, 12, 28, 23), false, false},
                      ResetCase{"SundayToMonday", Utc(2026, 12, 27, 23), Utc(2026, 12, 28, 0, 1), true, true},
                      ResetCase{"MondayToNextMonday", Utc(2026, 12, 28), Utc(2027, 1, 4), true, true},
                      ResetCase{"MondayToWednesday", Utc(2026, 12, 28), Utc(2026, 12, 30), true, false},
                      ResetCase{"WednesdayToNextTuesday", Utc(2026, 12, 30), Utc(2027, 1, 5), true, true},
                      ResetCase{"ClockWentBack", Utc(2026, 12, 29), Utc(2026, 12, 28, 12), false, false}),
    [](const auto& param) { return std::string(param.param.name); });

// On the same day nothing is handed over, although 5 is passed in. That first call also stores
// 09:00 as the reset date, so the second spans less than three full days and still gives 3,
// counted by date.
TEST_F(QuestFixture, ADayChangeIsHandedToTheLoaderOnlyWhenADayPassed) {
    around_.resetDate = Utc(2026, 12, 28);
    Quests().HandleDayDiff(Utc(2026, 12, 28, 9), 5);
    EXPECT_EQ(around_.dayDiff, 0);
    Quests().HandleDayDiff(Utc(2026, 12, 31), 0);
    EXPECT_EQ(around_.dayDiff, 3);
}

// The state of 4 replaces the saved 0 and is not cut to the quest's goal of 2.
TEST_F(QuestFixture, InitShowsTheCurrentStateOfAStateKind) {
    around_.state[QuestType::CheckAttackLevel] = 4;
    around_.resetDate = Utc(2026, 12, 28);
    Place(10001, true, 0, 0);
    Quests().Init(Utc(2026, 12, 28, 5));
    EXPECT_EQ(MainRow().DoCount.Value(), 4);
    // A counting kind keeps its saved progress across a restart.
    Place(11001, false, 6, 0);
    Quests().Init(Utc(2026, 12, 28, 6));
    EXPECT_EQ(MainRow().DoCount.Value(), 6);
}

// The place in the chain after claiming a quest.
struct ChainCase {
    const char* name;
    std::int32_t questId;
    bool onGuide;
    std::int32_t loop;
    std::int32_t nextId;
    bool nextOnGuide;
    std::int32_t nextLoop;
    // A quest that follows a state starts from the current state, 2 for CheckStageClear here; a
    // counting quest starts from 0.
    std::int32_t nextDoCount;
    std::int32_t nextGoal;
};

class QuestChainTest : public QuestFixture, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(QuestChainTest, AClaimMovesAlongTheChain) {
    const ChainCase& c = GetParam();
    around_.state[QuestType::CheckStageClear] = 2;
    // A count of 1000 is above every goal in the tables, so the claim is always accepted and only
    // the move is tested.
    Place(c.questId, c.onGuide, 1000, c.loop);
    Quests().GetMainQuestReward();
    EXPECT_EQ(MainRow().QuestId.Value(), c.nextId);
    EXPECT_EQ(MainRow().IsOnGuide.Value(), c.nextOnGuide);
    EXPECT_EQ(MainRow().LoopCount.Value(), c.nextLoop);
    EXPECT_EQ(MainRow().DoCount.Value(), c.nextDoCount);
    EXPECT_EQ(MainRow().Goal(), c.nextGoal);
}

// A guide quest goes to the next guide or to the main quest it names. Quest 11002 turns off to
// guide 10005 on loop 0 only. After the last main quest the loop count rises and the goals with
// it: 11001 then needs 20 + 1 x 5 = 25, and 11003 on loop 1 needs 1 + 1 = 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestChainTest,
    ::testing::Values(ChainCase{"GuideToNextGuide", 10001, true, 0, 10002, true, 0, 0, 10},
                      ChainCase{"GuideGoToMain", 10002, true, 0, 11001, false, 0, 0, 20},
                      ChainCase{"MainToNextMainWithState", 11001, false, 0, 11002, false, 0, 2, 3},
                      ChainCase{"GuideStepOnFirstPass", 11002, false, 0, 10005, true, 0, 0, 1},
                      ChainCase{"NoGuideStepOnLaterPass", 11002, false, 1, 11003, false, 1, 0, 2},
                      ChainCase{"LastMainLoopsWithHigherGoal", 11003, false, 0, 11001, false, 1, 0, 25},
                      ChainCase{"GuideBackIntoChain", 10005, true, 0, 11002, false, 0, 2, 3}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(QuestFixture, AGuideClaimPaysEveryLineAndTalliesTheFirstDia) {
    Place(10002, true, 10, 0);
    Quests().GetMainQuestReward();
    EXPECT_EQ(around_.paid, (std::vector<std::pair<CurrencyType, std::int64_t>>{
                                {CurrencyType::Gold, 5000}, {CurrencyType::Dia, 30}, {CurrencyType::Dia, 40}}));
    // All three lines are paid, but the log takes only the first Dia line: 30, not 70.
    EXPECT_EQ(around_.diaLog, 30);
}

// The first claim already moves to 11002, which starts at 0 of 3, so the second tap finds an
// unfinished quest and pays nothing.
TEST_F(QuestFixture, AMainClaimPaysOnceEvenWhenTappedTwice) {
    Place(11001, false, 20, 0);
    Quests().GetMainQuestReward();
    Quests().GetMainQuestReward();
    EXPECT_EQ(around_.paid, (std::vector{std::pair{CurrencyType::Gold, std::int64_t{1000}}}));
    EXPECT_EQ(MainRow().QuestId.Value(), 11002);
}

// The recorder holds 99 for the kill count, so the 0 shows that a counting kind is never looked
// up.
TEST_F(QuestFixture, InitialCountsAskOnlyForStateKinds) {
    around_.state[QuestType::CheckLevelUp] = 12;
    around_.state[QuestType::MonsterKillCount] = 99;
    EXPECT_EQ(Quests().GetInitQuestCount(QuestType::CheckLevelUp), 12);
    EXPECT_EQ(Quests().GetInitQuestCount(QuestType::MonsterKillCount), 0);
    EXPECT_EQ(Quests().GetInitQuestCount(QuestType::None), 0);
}

// Runs without the fixture, so it clears the pointer itself. Getting the controller still works;
// the first use of a neighbour throws, and the message must match exactly.
TEST(QuestControllerInstall, ReachingTheNeighboursUninstalledNamesThem) {
    Controller::QuestController::neighbours = nullptr;
    try {
        Controller::QuestController::I().HandleDayDiff(Utc(2026, 12, 28), 0);
        // Leaves the test at once, so it is reached only if the call above did not throw.
        FAIL() << "no throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "QuestController's neighbours are not installed");
    }
}

}  // namespace
}  // namespace QuestTest
