/*
 * Checks pure dungeon rules without building a screen: the difficulty rating of a stage, the time
 * left until the two grounds reset, and what a sweep pays. The first two pass values straight to
 * static functions and compare the results. The sweep tests build a DrawnReward, hand it to
 * SweepRewards with a number of clears, a record and an earn stat in percent, and read the
 * returned lines in order. Each block makes its own row, because a row remembers how many draws it
 * has given.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/IDbDungeonReward.h"
#include "platform/bigint/BigInteger.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"
#include "ui/world/dungeon/UI_DungeonClear.h"
#include "ui/world/dungeon/UI_DungeonStage.h"
#include "ui/world/dungeon/GroundReset.h"

namespace {

using Data::CurrencyType;
using Data::DbReward;
using Data::FieldType;
using platform::BigInteger;
using platform::DateTime;
using platform::TimeSpan;
using UIs::UI_DungeonClear;
using UIs::UI_DungeonStage;

// A reward row whose clear reward is the next of a list of draws (the last one repeats).
class DrawnReward final : public Data::IDbDungeonReward {
public:
    // The list needs at least one draw: GetRewards falls back to the index size() - 1, which would
    // wrap around on an empty list.
    explicit DrawnReward(std::vector<std::vector<DbReward>> draws) : draws_(std::move(draws)) {}

    // With a single draw every call of GetRewards gives the same reward, so the row counts as
    // static.
    bool IsRewardStatic() const override { return draws_.size() == 1; }
    // Gives out draws by position and then stays on the last: with two draws, calls one to four
    // read indexes 0, 1, 1, 1. The returned reference points into draws_, which is not changed
    // after construction, so it stays valid as long as the row lives.
    const std::vector<DbReward>& GetRewards() override {
        const std::size_t at = next_ < draws_.size() ? next_ : draws_.size() - 1;
        ++next_;
        return draws_[at];
    }
    std::int32_t GetRewardCounts() const override { return 1; }
    const std::vector<Data::DbProbability<CurrencyType>>& GetProbabilities() const override { return none_; }
    std::vector<DbReward> GetFirstClearReward() const override { return {}; }
    std::int32_t GetMonsterReward() const override { return 0; }

private:
    std::vector<std::vector<DbReward>> draws_;
    std::vector<Data::DbProbability<CurrencyType>> none_;
    std::size_t next_ = 0;
};

TEST(DungeonDifficulty, TheGapInPercentOfTheStagesPowerPicksTheRatingAndItsMark) {
    struct Case {
        std::int64_t mine;
        std::int64_t stage;
        int expected;
        const char* sprite;
    };
    // The gap is (stage - mine) x 100 / stage, cut toward zero, and the rows stand on both sides
    // of each limit. A gap of 10 is still normal and 11 is hard; 30 is still hard and 31 is hell;
    // -9 is normal and -10 is easy. For 890 against 1000 that is 110 x 100 / 1000 = 11.
    const Case cases[] = {
        {900, 1000, UI_DungeonStage::kNormal, "dc_normal"},   // 10 % below
        {890, 1000, UI_DungeonStage::kHard, "dc_hard"},       // 11 % below
        {1100, 1000, UI_DungeonStage::kEasy, "dc_easy"},      // 10 % stronger
        {1099, 1000, UI_DungeonStage::kNormal, "dc_normal"},  // -9.9 % truncates to -9
        {700, 1000, UI_DungeonStage::kHard, "dc_hard"},       // 30 %
        {699, 1000, UI_DungeonStage::kHard, "dc_hard"},       // 30.1 % truncates to 30
        {690, 1000, UI_DungeonStage::kHell, "dc_hell"},       // 31 %
        {0, 1000, UI_DungeonStage::kHell, "dc_hell"},
        // A row without a positive power must not divide by zero.
        {500, 0, UI_DungeonStage::kEasy, "dc_easy"},
    };
    for (const Case& c : cases) {
        const int id = UI_DungeonStage::GetDifficulty(BigInteger(c.mine), BigInteger(c.stage));
        EXPECT_EQ(id, c.expected) << c.mine << " against " << c.stage;
        EXPECT_EQ(UI_DungeonStage::GetDifficultySpriteKey(id), c.sprite) << c.mine << " against " << c.stage;
    }
    // Powers far past 64 bits rate as exactly as small ones.
    const BigInteger huge = BigInteger::Parse("1000000000000000000000000000000");
    // Multiplying first keeps the value whole: 10^30 x 9 / 10 is 9 x 10^29, exactly 10 percent
    // below and so the last gap that is still normal. Integer division of 9 by 10 first would give
    // 0.
    EXPECT_EQ(UI_DungeonStage::GetDifficulty(huge * BigInteger(9) / BigInteger(10), huge), UI_DungeonStage::kNormal);
}

// The second argument of TrainingResetLeft is the weekday, counted from Sunday as 0. Both
// countdowns run to the midnight that starts the day of the reset.
TEST(DungeonResetCountdown, TheTrainingGroundResetsOnItsWeekdayAndTheUnlimitedOneAtMidnight) {
    constexpr auto utc = platform::DateTimeKind::Utc;
    // 6 May 2024 was a Monday (1).
    const DateTime monday(2024, 5, 6, 9, 0, 0, 0, utc);
    // Seven days less the 9 hours already gone on Monday leave 6 days and 15 hours.
    EXPECT_EQ(UIs::GroundReset::TrainingResetLeft(monday, 1), TimeSpan(6, 15, 0, 0))
        << "on the reset weekday itself the next reset is a week away";
    // Wednesday's midnight is 48 hours after Monday's, and 48 - 9 = 39 hours, or 1 day and 15
    // hours. Weekday 0 below is smaller than today's 1, so the count has to wrap to the coming
    // Sunday.
    EXPECT_EQ(UIs::GroundReset::TrainingResetLeft(monday, 3), TimeSpan(1, 15, 0, 0));
    EXPECT_EQ(UIs::GroundReset::TrainingResetLeft(monday, 0), TimeSpan(5, 15, 0, 0));
    const DateTime sunday(2024, 5, 12, 23, 59, 30, 0, utc);
    EXPECT_EQ(UIs::GroundReset::TrainingResetLeft(sunday, 1), TimeSpan(0, 0, 0, 30));

    EXPECT_EQ(UIs::GroundReset::UnlimitedResetLeft(monday), TimeSpan(0, 15, 0, 0));
    EXPECT_EQ(UIs::GroundReset::UnlimitedResetLeft(DateTime(2024, 5, 6, 23, 59, 59, 0, utc)), TimeSpan(0, 0, 0, 1));
    // At midnight itself the countdown already runs to the next one, a whole day and not zero.
    EXPECT_EQ(UIs::GroundReset::UnlimitedResetLeft(DateTime(2024, 5, 7, 0, 0, 0, 0, utc)), TimeSpan(1, 0, 0, 0));
}

TEST(DungeonSweepRewards, EachKindPaysItsClearsByItsOwnRule) {
    const DbReward awakeningStones{CurrencyType::AwakeningStone, 10, 0};
    {
        DrawnReward row({{awakeningStones}});
        // The arguments after the row are the clears, the record and the earn stat in percent.
        const auto lines = UI_DungeonClear::SweepRewards(FieldType::Awakening, row, 3, 0, 150);
        // A fatal check, since the next line would index past the end of a shorter result.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].count, 45) << "150 x 10 x 3 / 100";
    }
    {
        DrawnReward row({{{CurrencyType::SkillGrowthStone, 7, 0}, {CurrencyType::Gold, 3, 0}}});
        // Each line is cut on its own: 125 x 7 x 2 / 100 = 17.5 gives 17, and 125 x 3 x 2 / 100 =
        // 7.5 gives 7.
        const auto lines = UI_DungeonClear::SweepRewards(FieldType::SkillGrowth, row, 2, 0, 125);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].count, 17) << "125 x 7 x 2 / 100, truncated";
        EXPECT_EQ(lines[1].count, 7);
    }
    {
        // The record replaces the first line's table count; further lines keep theirs.
        DrawnReward row({{{CurrencyType::WeaponGrowthStone, 5, 0}, {CurrencyType::Gold, 40, 0}}});
        // The first line pays 1234 x 2 clears x 100 / 100 = 2468. The Gold line stays at 40 and is
        // not doubled for the second clear.
        const auto lines = UI_DungeonClear::SweepRewards(FieldType::WeaponGrowth, row, 2, 1234, 100);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].count, 2468);
        EXPECT_EQ(lines[1].count, 40);
    }
    {
        // Two draws: a currency seen again adds to its line; one seen only later comes after.
        DrawnReward row({{{CurrencyType::PetGrowthStone, 4, 1}, {CurrencyType::Gold, 9, 0}},
                         {{CurrencyType::Dia, 2, 0}, {CurrencyType::PetGrowthStone, 6, 2}}});
        // Two clears take one draw each, so the pet stones add up to 4 + 6 = 10. The line keeps id
        // 1 from the draw that opened it, not the 2 of the later draw.
        const auto lines = UI_DungeonClear::SweepRewards(FieldType::Pet, row, 2, 0, 100);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].currencyType, CurrencyType::PetGrowthStone);
        EXPECT_EQ(lines[0].count, 10);
        EXPECT_EQ(lines[0].id, 1);
        EXPECT_EQ(lines[1].currencyType, CurrencyType::Gold);
        EXPECT_EQ(lines[2].currencyType, CurrencyType::Dia);
    }
    {
        // A record and stat whose product passes 64 bits pays the most a line can hold, never a
        // negative amount.
        constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
        DrawnReward row({{{CurrencyType::AccessoryGrowthStone, 1, 0}}});
        // Half the maximum x 50 clears x 400 / 100 is about a hundred times what 64 bits hold, so
        // the result has to be capped.
        const auto lines = UI_DungeonClear::SweepRewards(FieldType::AccessoryGrowth, row, 50, kMax / 2, 400);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].count, kMax);
    }
}

// SweepRewards takes the stat as a plain number, so the choice of stat for a kind needs this check
// of its own.
TEST(DungeonSweepRewards, TheSweepReadsEachKindsOwnEarnStat) {
    EXPECT_EQ(UI_DungeonClear::EarnStatOf(FieldType::WeaponGrowth), Data::StatType::WeaponGrowthDungeonEarn);
    EXPECT_EQ(UI_DungeonClear::EarnStatOf(FieldType::AccessoryGrowth), Data::StatType::AccessoryGrowthDungeonEarn);
    EXPECT_EQ(UI_DungeonClear::EarnStatOf(FieldType::Awakening), Data::StatType::AwakeningDungeonEarn);
    EXPECT_EQ(UI_DungeonClear::EarnStatOf(FieldType::SkillGrowth), Data::StatType::SkillGrowthDungeonEarn);
}

}  // namespace
