// Event dates and countdowns, the ability draws at their boundaries and the forbidden words.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "TableRowsSupport.h"
#include "core/ServerClock.h"
#include "data/DbAbilityOption.h"
#include "data/DbAbilityOptionSummon.h"
#include "data/DbAbilityRune.h"
#include "data/DbAttendEventReward.h"
#include "data/DbDropEvent.h"
#include "data/DbDropEventShop.h"
#include "data/DbForbidden.h"
#include "data/DbSeasonPass.h"
#include "engine/Random.h"

namespace {

using namespace Data;
using DataTest::ErrorOf;
using DataTest::LoadRows;
using DataTest::ScriptedRandom;
using platform::DateTime;

// One instant with the expected answer of both windows, which open together and close on different
// days.
struct EventMoment {
    DateTime now;
    bool dropping;
    bool shopOpen;
};

// Both windows are closed at each end and count whole days from the start date. With a start on 1
// June, 7 drop days end at 8 June 00:00:00 and 10 shop days at 11 June 00:00:00. Those midnights
// still count, and one second later the window is shut.
TEST(DropEvents, DropAndSellThroughTheMidnightAfterTheirDays) {
    DataTest::AssetFolder assets;
    DbDropEvent event;
    event.Id = 1;
    event.StartDate = "2026.6.1";
    event.DropDuration = 7;
    event.ShopDuration = 10;
    LoadRows(assets, std::vector{event});
    // Get hands out a pointer into the loaded table, so the load has to come first. The test sets
    // only the text in StartDate; StartDateCal has been derived from it by the time the row is
    // read.
    const DbDropEvent& row = *DbDropEvent::Get(1);
    EXPECT_EQ(row.StartDateCal, DateTime(2026, 6, 1));
    const std::vector<EventMoment> cases = {
        {DateTime(2026, 5, 31, 23, 59, 59), false, false}, {DateTime(2026, 6, 1), true, true},
        {DateTime(2026, 6, 8), true, true},                {DateTime(2026, 6, 8, 0, 0, 1), false, true},
        {DateTime(2026, 6, 11), false, true},              {DateTime(2026, 6, 11, 0, 0, 1), false, false},
    };
    for (const EventMoment& c : cases) {
        EXPECT_EQ(row.IsDropping(c.now), c.dropping) << c.now.ToIsoString();
        EXPECT_EQ(row.IsShopOpen(c.now), c.shopOpen) << c.now.ToIsoString();
    }
}

// The countdown returns one component of the time left, not the whole of it. With a day or more to
// go it is the minutes part in seconds; under a day it is the seconds part alone.
TEST(SeasonPasses, CountDownByMinutesUntilTheirLastDay) {
    DataTest::AssetFolder assets;
    DbSeasonPass season;
    season.Id = 1;
    season.StartDate = "2026.6.1";
    season.Duration = 28;
    LoadRows(assets, std::vector{season});
    // 1 June plus 28 days.
    const DateTime end(2026, 6, 29);
    ServerClock::SetSource([end] { return end - platform::TimeSpan(1, 2, 0, 0); });
    EXPECT_EQ(DbSeasonPass::Get(1)->GetNextUpdateSeconds(), 0);  // at a whole hour
    // With 1 day, 2 hours, 7 minutes and 9 seconds left, the 7 minutes give 7 * 60 = 420, and the
    // 9 seconds are dropped.
    ServerClock::SetSource([end] { return end - platform::TimeSpan(1, 2, 7, 9); });
    EXPECT_EQ(DbSeasonPass::Get(1)->GetNextUpdateSeconds(), 420);
    // The same time of day with no full day left switches to the seconds part, hence 9.
    ServerClock::SetSource([end] { return end - platform::TimeSpan(0, 2, 7, 9); });
    EXPECT_EQ(DbSeasonPass::Get(1)->GetNextUpdateSeconds(), 9);
    // The clock source is shared by the whole process, so the fixed time must be taken out again
    // or later tests would run on it.
    ServerClock::SetSource({});
}

// Both tables check their text while loading, so bad data stops the load instead of surfacing when
// a row is used. The date here has a year and a month but no day.
TEST(EventTables, ABadDateOrRewardFailsTheLoad) {
    DataTest::AssetFolder assets;
    DbSeasonPass season;
    season.Id = 1;
    season.StartDate = "2026.6";
    // Write only stores the asset. Load is then called inside ErrorOf, which turns the expected
    // failure into text that the test can check.
    assets.Write(DbSeasonPass::Binding(), std::vector{season});
    EXPECT_NE(ErrorOf([] { DbSeasonPass().Load(); }), "");
    DbAttendEventReward reward;
    reward.Id = 1;
    reward.Rewards = {"Diamond:5"};
    assets.Write(DbAttendEventReward::Binding(), std::vector{reward});
    EXPECT_NE(ErrorOf([] { DbAttendEventReward().Load(); }), "");
}

// With no rows the minimum stays at the largest int, so callers must not take the result for a
// real price.
TEST(DropEventShop, ItsCheapestPriceIsTheLargestIntWhenEmpty) {
    DataTest::AssetFolder assets;
    LoadRows(assets, std::vector<DbDropEventShop>{});
    EXPECT_EQ(DbDropEventShop::GetMinCost(), std::numeric_limits<std::int32_t>::max());
    DbDropEventShop cheap;
    cheap.Id = 1;
    cheap.Price = 150;
    DbDropEventShop dear = cheap;
    dear.Id = 2;
    dear.Price = 900;
    // The dearer row goes first, so returning the first row's price would give 900 and fail.
    LoadRows(assets, std::vector{dear, cheap});
    EXPECT_EQ(DbDropEventShop::GetMinCost(), 150);
}

// One grade with its share of a draw; the fixture's shares add up to 1,000,000.
DbAbilityOptionSummon Odds(GradeType grade, int probability) {
    DbAbilityOptionSummon row;
    row.Id = grade;
    row.Probability = probability;
    return row;
}

struct GradeDraw {
    int draw;
    GradeType grade;
};

// Loads a full grade table before each test: 700,000 + 200,000 + 90,000 + 10,000 = 1,000,000, with
// three grades at zero. A grade without odds leaves the running sum unchanged, so no draw can land
// on it.
class AbilityGrades : public ::testing::Test {
protected:
    void SetUp() override {
        LoadRows(assets_, std::vector{Odds(GradeType::Mythic, 0), Odds(GradeType::Normal, 700'000), Odds(GradeType::Magic, 200'000),
                                      Odds(GradeType::Rare, 90'000), Odds(GradeType::Unique, 10'000), Odds(GradeType::Heroic, 0),
                                      Odds(GradeType::Legendary, 0)});
    }

    DataTest::AssetFolder assets_;
};

// A grade wins when the draw is strictly below the running sum, which goes 700,000, 900,000,
// 990,000, 1,000,000. A draw of 699,999 is Normal, while 700,000 is not below the first sum and
// moves on to Magic.
TEST_F(AbilityGrades, ADrawEqualToARunningSumGoesToTheNextGrade) {
    const std::vector<GradeDraw> cases = {{0, GradeType::Normal},       {699'999, GradeType::Normal}, {700'000, GradeType::Magic},
                                          {899'999, GradeType::Magic},  {900'000, GradeType::Rare},   {989'999, GradeType::Rare},
                                          {990'000, GradeType::Unique}, {999'999, GradeType::Unique}};
    for (const GradeDraw& c : cases) {
        // The draw takes no generator argument, so the scripted one must exist before the call and
        // outlive it. A new one per case also makes ranges[0] the range asked for by that very
        // case.
        ScriptedRandom random({c.draw});
        EXPECT_EQ(DbAbilityOptionSummon::GetRandomGrade(), c.grade) << c.draw;
        EXPECT_EQ(random.ranges[0], std::pair(0, 1'000'000));
    }
}

TEST_F(AbilityGrades, SeededDrawsNeverReachAGradeWithoutOdds) {
    engine::Random seeded(99);
    // The shared generator is held by pointer and `seeded` is a local, so the pointer has to be
    // cleared before the test returns.
    engine::Random::SetShared(&seeded);
    std::map<GradeType, int> seen;
    for (int draw = 0; draw < 5000; ++draw) ++seen[DbAbilityOptionSummon::GetRandomGrade()];
    engine::Random::SetShared(nullptr);
    // contains is used here because operator[] would insert the grade it asks about.
    EXPECT_FALSE(seen.contains(GradeType::Heroic));
    EXPECT_FALSE(seen.contains(GradeType::Mythic));
    // About 3,500 Normal, 1,000 Magic and 450 Rare are expected in 5,000 draws, so the gaps are
    // far wider than chance.
    EXPECT_GT(seen[GradeType::Normal], seen[GradeType::Magic]);
    EXPECT_GT(seen[GradeType::Magic], seen[GradeType::Rare]);
}

// Grades are looked up one after another as the sum grows, so a gap in the table shows only when a
// draw gets that far.
TEST_F(AbilityGrades, AMissingGradeOrAShortTotalFailsTheDraw) {
    LoadRows(assets_, std::vector{Odds(GradeType::Normal, 500'000), Odds(GradeType::Rare, 500'000)});
    // 600,000 is past Normal's 500,000, so Magic is looked up next and its absence is an error,
    // even though Rare would have covered the draw.
    ScriptedRandom missing({600'000});
    EXPECT_NE(ErrorOf([] { DbAbilityOptionSummon::GetRandomGrade(); }).find("no row for Magic"), std::string::npos);
    // 10 is below Normal's sum, so the search ends before it reaches the missing Magic row.
    EXPECT_EQ(DbAbilityOptionSummon::GetGrade(10), GradeType::Normal);
    // All seven grades are present, so no lookup fails first. The total is 7, and a draw of 7 is
    // not below it, which runs past the last grade.
    LoadRows(assets_, std::vector{Odds(GradeType::Normal, 1), Odds(GradeType::Magic, 1), Odds(GradeType::Rare, 1),
                                  Odds(GradeType::Unique, 1), Odds(GradeType::Heroic, 1), Odds(GradeType::Legendary, 1),
                                  Odds(GradeType::Mythic, 1)});
    EXPECT_NE(ErrorOf([] { DbAbilityOptionSummon::GetGrade(7); }).find("too little"), std::string::npos);
}

DbAbilityRune Rune(StatType stat) {
    DbAbilityRune row;
    row.Id = stat;
    row.Value = {10, 20, 30};
    return row;
}

// An index is the row's position in the loaded table, not its stat value. The random draw asks for
// a range from 0 to the row count and uses the result as that index.
TEST(AbilityRunes, AreDrawnAndIndexedInTableOrder) {
    DataTest::AssetFolder assets;
    LoadRows(assets, std::vector{Rune(StatType::FinalHpBonus), Rune(StatType::FinalAttackBonus)});
    EXPECT_EQ(DbAbilityRune::GetAtIndex(0), StatType::FinalHpBonus);
    EXPECT_EQ(DbAbilityRune::GetAtIndex(1), StatType::FinalAttackBonus);
    EXPECT_NE(ErrorOf([] { DbAbilityRune::GetAtIndex(2); }), "");
    ScriptedRandom random({1});
    EXPECT_EQ(DbAbilityRune::GetRandom(), StatType::FinalAttackBonus);
    EXPECT_EQ(random.ranges[0], std::pair(0, 2));
    LoadRows(assets, std::vector{Rune(StatType::DashAttackBonus)});  // a load starts the keys afresh
    // Were the new key added behind the old ones, index 0 would still be FinalHpBonus.
    EXPECT_EQ(DbAbilityRune::GetAtIndex(0), StatType::DashAttackBonus);
}

// Levels count from 1, so level n reads Value[n - 1]: level 3 gives 30. Level 0 has no element and
// is answered with 0 instead of a lookup.
TEST(AbilityRunes, AreWorthNothingAtLevelZero) {
    const DbAbilityRune rune = Rune(StatType::FinalHpBonus);
    EXPECT_EQ(rune.GetValue(0), 0);
    EXPECT_EQ(rune.GetValue(1), 10);
    EXPECT_EQ(rune.GetValue(3), 30);
}

TEST(AbilityOptions, AreDrawnUniformlyOverTheTable) {
    DataTest::AssetFolder assets;
    DbAbilityOption attack;
    attack.Id = StatType::AttackBonus;
    DbAbilityOption hp;
    hp.Id = StatType::HpBonus;
    LoadRows(assets, std::vector{hp, attack});
    // One script serves both draws in order: 1 picks the second row, then 0 the first.
    ScriptedRandom random({1, 0});
    EXPECT_EQ(DbAbilityOption::GetRandom(), StatType::AttackBonus);
    EXPECT_EQ(DbAbilityOption::GetRandom(), StatType::HpBonus);
    EXPECT_EQ(random.ranges[0], std::pair(0, 2));
}

DbForbidden Word(int id, std::string pattern) {
    DbForbidden row;
    row.Id = id;
    row.Word = std::move(pattern);
    return row;
}

struct NameCase {
    std::string name;
    bool forbidden;
};

// Only the name is lower-cased; patterns are used as written and may match any part of the name.
// Thus "FFUUCCK club" becomes "ffuucck club" and hits the first pattern, while "^gm$" is anchored
// and lets "gm2" through.
TEST(ForbiddenWords, MatchTheLowerCasedNameAnywhere) {
    DataTest::AssetFolder assets;
    LoadRows(assets, std::vector{Word(0, "f+u+c+k"), Word(1, "ADMIN"), Word(2, "^gm$"), Word(3, "운영자"),
                                 Word(4, "bad\\s*word"), Word(5, "ädmin")});
    // A name of 64 letters is still matched, and 65 is refused without regard to the patterns.
    // Bytes that are not valid UTF-8 are answered with false rather than an error.
    const std::vector<NameCase> cases = {
        {"Heroes", false},         {"FFUUCCK club", true}, {"xfuckx", true},       {"Admins", false},  // a capital pattern never matches
        {"GM", true},              {"gm2", false},         {"우리 운영자님", true}, {"용사", false},
        {std::string(64, 'a'), false}, {std::string(65, 'a'), true},  // too long to test
        // Lower-cased and matched in Unicode: other spaces, full-width forms and non-ASCII capitals.
        {"bad\u3000word", true},      {"bad\u00a0word", true}, {"ＢＡＤ　ＷＯＲＤ", true}, {"ＦＵＣＫ", true},
        {"ÄDMIN", true},               {"ＧＭ", true},          {"bad-word", false},    {"\xff\xfe", false},
    };
    for (const NameCase& c : cases) EXPECT_EQ(DbForbidden::IsForbidden(c.name), c.forbidden) << c.name;
}

// Neither pattern can match, so a backtracking engine would try every way to split the run of
// letters, a number that grows exponentially with length. 64 is the longest name that still
// reaches the patterns. No time is measured: a slow engine would show as a test that hangs.
TEST(ForbiddenWords, StayFastOnPatternsThatBacktrackingWouldBlowUp) {
    DataTest::AssetFolder assets;
    LoadRows(assets, std::vector{Word(0, "(a+)+$b"), Word(1, "(x|xx)+y")});
    EXPECT_FALSE(DbForbidden::IsForbidden(std::string(64, 'a')));
    EXPECT_FALSE(DbForbidden::IsForbidden(std::string(64, 'x')));
}

// A pattern that cannot be compiled counts as a match, so a broken row blocks names rather than
// letting them through.
TEST(ForbiddenWords, AnEmptyOrBrokenPatternRefusesEveryName) {
    EXPECT_TRUE(Word(0, "").Matches("anything"));
    EXPECT_TRUE(Word(0, "(unclosed").Matches("anything"));
    // The result reads the other way round from what the name suggests: a usable pattern gives
    // nullopt and a broken one gives a value.
    EXPECT_EQ(DbForbidden::PatternText("f+u+c+k"), std::nullopt);
    EXPECT_NE(DbForbidden::PatternText("(unclosed"), std::nullopt);
}

}  // namespace
