/*
 * Tests the level row's defaults, its loading and its weekly training reset, then the defaults of
 * the level point and stat rows. HandleDayDiff compares the stored reset date with the time it is
 * given, using the weekday held in the play table, and clears the training stage and best result
 * when a new week has begun. The fixture supplies the weekday, a fresh row and the reset date, so
 * a test sets resetDate_ before it calls the check. The rows sit in static tables, which is why
 * each test starts with a new Set.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "UserDataTest.h"
#include "data/DbPlay.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserLevelPoint.h"
#include "userdata/DbUserStat.h"
#include "ResetDatesStub.h"

namespace {

using Data::DbUserLevel;
using platform::BigInteger;
using platform::DateTime;
using UserDataTest::Utc;

// Loads a play table holding only the reset weekday, so calling it again in the middle of a test
// changes the weekday.
void LoadResetDay(float weekday) {
    Data::DbPlay row;
    row.Id = Data::PlayType::TrainingGroundResetDay;
    row.Value = weekday;
    UserDataTest::LoadTable<Data::DbPlay>({row});
}

// The level row of a new player, its reset date kept here in place of the snapshot's.
class DbUserLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadResetDay(1);
        DbUserLevel().Set(std::nullopt);
    }

    static DbUserLevel& Row() { return *DbUserLevel::Get(0); }

    // Training progress made this week.
    static void Train() {
        // Both values are far from zero so that a reset shows, and the 30-digit number is too
        // large for 64 bits.
        Row().TrainingGroundStage.SetValue(12);
        Row().MaxTraining.SetValue(BigInteger::Parse("123456789012345678901234567890"));
    }
    // Both fields must be cleared, so a reset that touched just one of them does not count.
    static bool WasReset() { return Row().TrainingGroundStage.Value() == 0 && Row().MaxTraining.Value().IsZero(); }

    // Declared ahead of dates_, which is built from both dates. HandleDayDiff reads and writes
    // resetDate_ through that stub.
    DateTime resetDate_;
    DateTime currencyResetDate_;
    UserDataTest::ResetDatesStub dates_{resetDate_, currencyResetDate_};
};

TEST_F(DbUserLevelTest, NewPlayerValues) {
    const DbUserLevel& row = Row();
    EXPECT_EQ(DbUserLevel::EntityCount(), 1);
    EXPECT_EQ(row.Id(), 0);
    for (const auto* one : {&row.Level, &row.Stage, &row.MaxStage, &row.AwakeningDungeonStage,
                            &row.SkillGrowthDungeonStage, &row.PetDungeonStage, &row.WeaponGrowthDungeonStage,
                            &row.AccessoryGrowthDungeonStage, &row.WeaponSummonLevel, &row.WeaponSummonReward,
                            &row.AccessorySummonLevel, &row.AccessorySummonReward, &row.SkillSummonLevel,
                            &row.SkillSummonReward, &row.NecklaceSummonLevel}) {
        EXPECT_EQ(one->Value(), 1);
    }
    for (const auto* zero : {&row.TrainingGroundStage, &row.BibleLevel, &row.Promotion, &row.UnlimitedGroundStage,
                             &row.RaidGroundStage}) {
        EXPECT_EQ(zero->Value(), 0);
    }
    for (const auto* zero : {&row.Exp, &row.MaxPower, &row.MaxTraining, &row.WeaponSummonExp,
                             &row.AccessorySummonExp, &row.SkillSummonExp, &row.NecklaceSummonExp}) {
        EXPECT_TRUE(zero->Value().IsZero());
    }
    EXPECT_TRUE(row.IsStageClear.Value());
    EXPECT_EQ(row.WeaponGrowthDungeonReward.Value(), 0);
    EXPECT_EQ(row.AccessoryGrowthDungeonReward.Value(), 0);
    EXPECT_EQ(row.TotalVIPPoint.Value(), 0.f);
}

TEST_F(DbUserLevelTest, SavedRowKeepsTheValuesNoRuleWrites) {
    DbUserLevel::Rows saved;
    auto row = std::make_unique<DbUserLevel>();
    row->Level.Load(40);
    // This value does not fit in 32 bits, so reading it back shows that the reward field is not
    // cut to that width.
    row->WeaponGrowthDungeonReward.Load(7000000000);
    row->AccessoryGrowthDungeonReward.Load(3);
    row->RaidGroundStage.Load(9);
    row->TotalVIPPoint.Load(12.5f);
    saved.push_back(std::move(row));
    DbUserLevel().Set(std::move(saved));
    EXPECT_EQ(Row().Level.Value(), 40);
    EXPECT_EQ(Row().WeaponGrowthDungeonReward.Value(), 7000000000);
    EXPECT_EQ(Row().AccessoryGrowthDungeonReward.Value(), 3);
    EXPECT_EQ(Row().RaidGroundStage.Value(), 9);
    EXPECT_EQ(Row().TotalVIPPoint.Value(), 12.5f);
    // Stage was not loaded above, so it keeps the default of a new row.
    EXPECT_EQ(Row().Stage.Value(), 1);
}

TEST_F(DbUserLevelTest, TrainingWeekTurnsOnTheResetWeekday) {
    // resetDay counts from 0 for Sunday, with 1 for Monday. prev is the stored reset date and now
    // is the time of the check.
    struct Case {
        const char* what;
        float resetDay;
        DateTime prev, now;
        bool reset;
    };
    // With reset day 1 a week runs from Monday to Sunday: 9 June 2024 is a Sunday, so one minute
    // past midnight on the 10th is already a new week. Tuesday the 11th to Tuesday the 18th
    // crosses Monday the 17th and resets, though the weekday is equal. The turn of the year starts
    // no week by itself: 31 December 2024 and 1 January 2025 fall in the same one.
    const Case cases[] = {
        {"Sunday to the next Monday", 1, Utc(2024, 6, 9, 22), Utc(2024, 6, 10, 0, 1), true},
        {"Monday morning to evening", 1, Utc(2024, 6, 10, 8), Utc(2024, 6, 10, 20), false},
        {"Monday to Sunday of the same week", 1, Utc(2024, 6, 10), Utc(2024, 6, 16, 23, 59), false},
        {"Tuesday to the Tuesday a week later", 1, Utc(2024, 6, 11), Utc(2024, 6, 18), true},
        {"Saturday to Sunday, weeks from Sunday", 0, Utc(2024, 6, 15, 23), Utc(2024, 6, 16, 1), true},
        {"Sunday to Saturday, weeks from Sunday", 0, Utc(2024, 6, 9), Utc(2024, 6, 15), false},
        {"Sunday to Monday, weeks from Sunday", 0, Utc(2024, 6, 9), Utc(2024, 6, 10), false},
        {"over the new year: Saturday to Monday", 1, Utc(2022, 12, 31), Utc(2023, 1, 2), true},
        {"over the new year: Tuesday to Wednesday", 1, Utc(2024, 12, 31), Utc(2025, 1, 1), false},
        {"a reset date never set", 1, DateTime(), Utc(2024, 6, 12), true},
        {"a clock set back", 1, Utc(2024, 6, 20), Utc(2024, 6, 10), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadResetDay(c.resetDay);
        // Progress is made anew for each case, since an earlier case may have cleared it and the
        // row is shared by the whole loop.
        Train();
        resetDate_ = c.prev;
        Row().HandleDayDiff(c.now, 0);
        EXPECT_EQ(WasReset(), c.reset);
        // The stored date moves to the time of the check whether or not there was a reset, even
        // backwards from 20 to 10 June when the clock is set back.
        EXPECT_EQ(resetDate_, c.now);
    }
}

TEST_F(DbUserLevelTest, OnlyTheFirstCheckOfADayCanReset) {
    resetDate_ = Utc(2024, 6, 9);
    Row().HandleDayDiff(Utc(2024, 6, 10, 1), 1);
    // Training comes after the first check, so the second one, an hour later on the same Monday,
    // has progress it could wrongly clear.
    Train();
    Row().HandleDayDiff(Utc(2024, 6, 10, 2), 1);
    EXPECT_FALSE(WasReset());
}

TEST_F(DbUserLevelTest, AResetAnnouncesBothFieldsEvenWhenAlreadyZero) {
    // A new player's fields are already zero, so these counts show that a reset writes without
    // comparing first. The row hears one announcement from each field, which makes two.
    UserDataTest::WriteCounter stage(Row().TrainingGroundStage.ValueChanged);
    UserDataTest::WriteCounter best(Row().MaxTraining.ValueChanged);
    UserDataTest::WriteCounter row(Row().AnyValueChanged);
    resetDate_ = Utc(2024, 6, 9);
    Row().HandleDayDiff(Utc(2024, 6, 10), 0);
    EXPECT_EQ(stage.count(), 1);
    EXPECT_EQ(best.count(), 1);
    EXPECT_EQ(row.count(), 2);
}

TEST_F(DbUserLevelTest, ACheckNeedsItsResetDateAndResetDay) {
    Data::SnapshotDates().Uninstall();
    EXPECT_THROW(Row().HandleDayDiff(Utc(2024, 6, 10), 0), Utils::SeamNotInstalledException);
    // The dates are put back so that the next failure comes from the missing weekday row and not
    // from the dates again.
    Data::SnapshotDates().Install(dates_);

    SetUp();
    UserDataTest::LoadTable<Data::DbPlay>({});
    resetDate_ = Utc(2024, 6, 9);
    EXPECT_THROW(Row().HandleDayDiff(Utc(2024, 6, 10), 0), std::runtime_error);
    // The check fails before it stores the new date, so the old one stays and a later check can
    // still see that the week has turned.
    EXPECT_EQ(resetDate_, Utc(2024, 6, 9));
}

TEST(DbUserLevelPoint, NewPlayerHasSpentNothing) {
    Data::DbUserLevelPoint().Set(std::nullopt);
    const auto& row = *Data::DbUserLevelPoint::Get(0);
    for (const auto* level : {&row.AttackLevel, &row.HpLevel, &row.CriticalProbabilityLevel,
                              &row.CriticalAttackBonusLevel, &row.SkillDamageRateLevel, &row.ExpBonusRateLevel,
                              &row.GoldBonusRateLevel, &row.DashAttackBonusLevel, &row.DebuffMonsterAttackLevel,
                              &row.DebuffMonsterHpLevel, &row.WisdomAttackBonusLevel, &row.WisdomHpBonusLevel,
                              &row.SoulAttackBonusLevel, &row.SoulHpBonusLevel}) {
        EXPECT_EQ(level->Value(), 0);
    }
}

TEST(DbUserLevelPoint, SavedSkillDamageRateLevelIsKept) {
    Data::DbUserLevelPoint::Rows saved;
    auto row = std::make_unique<Data::DbUserLevelPoint>();
    row->SkillDamageRateLevel.Load(17);
    saved.push_back(std::move(row));
    Data::DbUserLevelPoint().Set(std::move(saved));
    EXPECT_EQ(Data::DbUserLevelPoint::Get(0)->SkillDamageRateLevel.Value(), 17);
}

TEST(DbUserStat, NewPlayerLevels) {
    Data::DbUserStat().Set(std::nullopt);
    const auto& row = *Data::DbUserStat::Get(0);
    const std::vector<int> levels = {row.AttackLevel.Value(),      row.HpLevel.Value(),
                                     row.CriticalProbabilityLevel.Value(), row.CriticalAttackBonusLevel.Value(),
                                     row.AttackBonusLevel.Value(), row.HpBonusLevel.Value(),
                                     row.BossAttackBonusLevel.Value()};
    // The first four levels start at 1 and the three bonus levels at 0.
    EXPECT_EQ(levels, (std::vector<int>{1, 1, 1, 1, 0, 0, 0}));
}

}  // namespace
