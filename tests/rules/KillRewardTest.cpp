// Kill gold and growth stones with the SVIP bonus, offline reward lines with the VVIP bonus, and
// the dungeon bonus.
#include <limits>

#include "WalletFixture.h"

namespace WalletTest {
namespace {

using enum CurrencyType;
using Lines = std::vector<Data::DbRewardBig>;

class KillRewardTest : public WalletFixture {
public:
    // Returns the loaded row itself, not a copy. The id must exist, and a test that wants other
    // values copies the row first.
    static const Data::DbStageReward& Stage(std::int32_t id) { return *Data::DbStageReward::Get(id); }
};

TEST_F(KillRewardTest, KillGoldIsTheRowTimesBothGoldStats) {
    struct Case {
        std::int64_t stage, ability, gold;
    };
    // 37 x stage x ability / 10000, truncated.
    for (const Case& c : {Case{100, 100, 37}, Case{150, 100, 55}, Case{150, 130, 72}, Case{0, 100, 0}, Case{1, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.stage) + " " + std::to_string(c.ability));
        // Cases share one fixture object. Without a fresh start the money and the log of earlier
        // cases would be added to this one's.
        Fresh();
        stats_.values = {{StatType::StageGoldEarn, c.stage}, {StatType::AbilityGoldEarn, c.ability}};
        EXPECT_EQ(Wallet().GetMonsterKillRewardGold(Stage(1)), c.gold);
        EXPECT_EQ(Money(Gold), c.gold);
        // One entry is expected for the cases of 0 gold as well: a kill is logged even when it
        // pays nothing.
        ASSERT_EQ(rewards_.logged.size(), 1u);
        EXPECT_EQ(rewards_.logged[0], std::make_tuple(Gold, BigInteger(c.gold), -1));
    }
}

TEST_F(KillRewardTest, SVipBonusAppliesWhileHeld) {
    // Grade 1 (Gold 10, Exp 5): 95 + 950 / 100 = 104.
    SetVipPoints(101);
    // The points alone give a grade but no bonus; the amount changes once the benefit is held.
    EXPECT_EQ(Wallet().GetMonsterKillRewardGold(Stage(2)), 95);
    Hold(SVipBenefit);
    EXPECT_EQ(Wallet().GetMonsterKillRewardGold(Stage(2)), 104);
    // Exp uses its own rate of 5 %: 95 + 475 / 100 = 95 + 4 = 99, the fraction dropped.
    EXPECT_EQ(Wallet().SVipAddExp(BigInteger(95)), 99);
    EXPECT_EQ(Money(Gold), 95 + 104);
}

// The roll draws 0 to 99 and pays when below the probability (40 in the rows).
TEST_F(KillRewardTest, GrowthStoneRolls) {
    struct Case {
        int roll;
        std::int32_t probability;
        std::int64_t growthEarn;
        std::int64_t stones;  // -1: nothing paid or logged
    };
    // The edges of the roll: 40 is not below 40, 39 is, 0 is not below 0, and 99 is below 100. The
    // earn stat then scales the 3 stones: 3 x 250 / 100 = 7, and 3 x 30 / 100 = 0. That last case
    // is a won roll of 0 stones, which is logged, unlike a lost one.
    for (const Case& c : {Case{40, 40, 100, -1}, Case{39, 40, 100, 3}, Case{0, 0, 100, -1}, Case{99, 100, 100, 3},
                          Case{0, 40, 250, 7}, Case{0, 40, 30, 0}}) {
        SCOPED_TRACE(std::to_string(c.roll) + " " + std::to_string(c.probability));
        Fresh();
        // A copy, so the changed probability stays out of the loaded table and the next case
        // starts from the original row.
        Data::DbStageReward row = Stage(1);
        row.GrowthStoneProbability = c.probability;
        stats_.values = {{StatType::StageGrowthEarn, c.growthEarn}};
        random_.script = {c.roll};
        EXPECT_EQ(Wallet().GetMonsterKillRewardWGS(row), std::max<std::int64_t>(c.stones, 0));
        // The upper bound is exclusive, which makes the highest roll 99 and a probability of 100
        // certain.
        EXPECT_EQ(random_.ranges.at(0), std::make_pair(0, 100));
        EXPECT_EQ(Stones(WeaponGrowthStone), std::max<std::int64_t>(c.stones, 0));
        EXPECT_EQ(rewards_.logged.size(), c.stones < 0 ? 0u : 1u);
    }
}

TEST_F(KillRewardTest, OneKillPaysGoldThenWeaponThenAccessoryStones) {
    LevelRow().Stage.SetValue(3);
    // The draws are used in order: 10 is below 40 and pays weapon stones, 90 is not and leaves the
    // accessory stones unpaid. If the two rolls changed places, the log would show the other
    // stone.
    random_.script = {10, 90};
    Wallet().GetMonsterKillReward();
    using Logged = std::tuple<CurrencyType, BigInteger, std::int32_t>;
    EXPECT_EQ(rewards_.logged, (std::vector<Logged>{{Gold, 1000, -1}, {WeaponGrowthStone, 3, -1}}));
    EXPECT_EQ(Stones(AccessoryGrowthStone), 0);
}

// The last stage of the shipped ladder with both gold stats at their 64-bit maximum and the best
// SVIP row: exact, where a 64-bit product would have wrapped.
TEST_F(KillRewardTest, LastLadderStageAtMaximumFactorsIsExact) {
    Data::DbStageReward last = Stage(1);
    last.Id = 400;
    last.Gold = 5'298'187'167'170;
    last.Exp = 100'029'990'517;
    UserDataTest::LoadTable(std::vector{last});
    // The exp reward takes no row and finds it through the player's stage, so the stage must match
    // the one row loaded, 400. The gold reward is given the row directly.
    LevelRow().Stage.SetValue(400);
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    stats_.values = {{StatType::StageGoldEarn, max},
                     {StatType::AbilityGoldEarn, max},
                     {StatType::StageExpEarn, max},
                     {StatType::AbilityExpEarn, max}};
    SetVipPoints(1e9f);
    Hold(SVipBenefit);
    ASSERT_EQ(Levels().GetCurrentVipGrade(), 10);
    // Roughly 5.298e12 x (2^63 - 1)^2 / 10000 = 4.507e46, times 1.5 for the bonus of this grade,
    // gives 6.761e46. The exp below works the same way with a factor of 1.25.
    EXPECT_EQ(Wallet().GetMonsterKillRewardGold(last), BigInteger::Parse("67607987611303105226398951780794077607762419518"));
    EXPECT_EQ(Levels().GetMonsterKillReward(), BigInteger::Parse("1063701310506368405675031325598987572757582581"));
    EXPECT_EQ(LevelRow().Exp.Value(), BigInteger::Parse("1063701310506368405675031325598987572757582581"));
}

TEST_F(KillRewardTest, OfflineUnits) {
    struct Case {
        std::int64_t seconds;
        std::int32_t units;
    };
    // Every full 20 seconds give 50 units and the rest is dropped: 39 seconds are one block,
    // 28,800 are 1,440 blocks or 72,000 units. Negative time counts as none, and a result too
    // large for 32 bits stops at the maximum instead of wrapping.
    for (const Case& c : {Case{-20, 0}, Case{0, 0}, Case{19, 0}, Case{20, 50}, Case{39, 50}, Case{40, 100},
                          Case{28'800, 72'000}, Case{std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int32_t>::max()}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(CurrencyController::OfflineUnits(c.seconds), c.units);
    }
}

TEST_F(KillRewardTest, NineteenSecondsAwayGiveOnlyZeroLines) {
    const Lines lines = Wallet().CalculateOfflineReward(19, CurrencyController::OfflineRewardType::All);
    // The four currency lines stay in the list with a count of 0, while item lines that come to
    // nothing are left out.
    EXPECT_EQ(lines, (Lines{{Gold, 0, 0}, {Exp, 0, 0}, {WeaponGrowthStone, 0, 0}, {AccessoryGrowthStone, 0, 0}}));
}

// MaxStage 0 reads stage 1 (gold 37, exp 11, stones 3 at 40 %, weapons 1 and 2 at 2 %, accessory
// 5 at 4 %); the draws sit at their low end (x 0.8) unless scripted.
TEST_F(KillRewardTest, TwentySecondsAwayGiveOneUnitBlock) {
    LevelRow().MaxStage.SetValue(0);
    // One draw for each of the two stones and the three item ids. The first, 1.2 times, goes to
    // the weapon stones and makes 72 of them; the rest are 1.0 times.
    random_.script = {1'200'000, 1'000'000, 1'000'000, 1'000'000, 1'000'000};
    const Lines lines = Wallet().CalculateOfflineReward(20, CurrencyController::OfflineRewardType::All);
    // 50 units: gold 1850, exp 550, stones 50 x 0.4 x 1.2 x 3 = 72 and 60; weapons 50 x 0.02 / 2
    // = 0.5 each (none), accessory 50 x 0.04 = 2.
    EXPECT_EQ(lines, (Lines{{Gold, 1850, 0}, {Exp, 550, 0}, {WeaponGrowthStone, 72, 0}, {AccessoryGrowthStone, 60, 0},
                            {Accessory, 2, 5}}));
    // The upper bound is exclusive, so 1,200,001 is needed for a draw of exactly 1.2 times.
    EXPECT_EQ(random_.ranges.at(0), std::make_pair(800'000, 1'200'001));
}

TEST_F(KillRewardTest, OfflineKindsStopEarly) {
    using Type = CurrencyController::OfflineRewardType;
    // 40 seconds are 100 units, so 37 x 100 gold and 11 x 100 exp. Neither has a random factor,
    // and the empty range list shows that the stone and item draws were not reached.
    EXPECT_EQ(Wallet().CalculateOfflineReward(40, Type::Gold), (Lines{{Gold, 3700, 0}}));
    EXPECT_EQ(Wallet().CalculateOfflineReward(40, Type::Exp), (Lines{{Exp, 1100, 0}}));
    EXPECT_TRUE(random_.ranges.empty());
}

TEST_F(KillRewardTest, NoItemIdsGiveNoItemLines) {
    Data::DbStageReward row = Stage(1);
    row.Weapons.clear();
    row.Accessories.clear();
    UserDataTest::LoadTable(std::vector{row});
    // The item chance is split over the number of ids, so an empty list has to be passed over
    // before that division. What remains is the four currency lines.
    const Lines lines = Wallet().CalculateOfflineReward(28'800, CurrencyController::OfflineRewardType::All);
    EXPECT_EQ(lines.size(), 4u);
}

// The popup's cap of 8 hours: 72,000 units; the minutes route grants the same lines.
TEST_F(KillRewardTest, OfflineMinutesGrantTheirLines) {
    // Here time is given in minutes: 480 are 28,800 seconds or 72,000 units, and 1 minute is three
    // blocks or 150 units.
    Wallet().GetReward(OfflineGold, std::int64_t{480}, 0);
    EXPECT_EQ(Money(Gold), BigInteger(37) * 72'000);
    Wallet().GetReward(OfflineExp, std::int64_t{1}, 0);
    EXPECT_EQ(LevelRow().Exp.Value(), 11 * 150);
    // So many minutes would overflow when turned into seconds. The gold shows that the units stop
    // at the 32-bit maximum and are added to what the first grant paid.
    Wallet().GetReward(OfflineReward, std::numeric_limits<std::int64_t>::max(), 0);
    EXPECT_EQ(Money(Gold), BigInteger(37) * 72'000 + BigInteger(37) * std::numeric_limits<std::int32_t>::max());
}

TEST_F(KillRewardTest, VVipOfflineBonus) {
    Lines lines{{Gold, 1000, 0}, {WeaponGrowthStone, 10, 0}, {AccessoryGrowthStone, 19, 0}, {Exp, 5, 0},
                {Weapon, 4, 1}};
    SetVipPoints(600);  // grade 2: 20 %
    EXPECT_EQ(Wallet().VVipAddOfflineReward(lines), lines);
    Hold(VVipBenefit);
    Wallet().VVipAddOfflineReward(lines);
    // The lines are changed in place. 20 % of 19 is 3.8 and adds 3, giving 22; the item line keeps
    // its count.
    EXPECT_EQ(lines, (Lines{{Gold, 1200, 0}, {WeaponGrowthStone, 12, 0}, {AccessoryGrowthStone, 22, 0}, {Exp, 6, 0},
                            {Weapon, 4, 1}}));
}

TEST_F(KillRewardTest, VVipDungeonBonus) {
    using Rewards = std::vector<Data::DbReward>;
    SetVipPoints(101);  // grade 1: 5 %, one book
    Hold(VVipBenefit);
    Rewards lines{{AwakeningStone, 100, 0}, {SkillGrowthStone, 39, 0}, {NormalBook1, 3, 0}, {SealedBook4, 0, 0},
                  {Gold, 100, 0}, {AwakeningStone, std::numeric_limits<std::int64_t>::max(), 0}};
    Wallet().VVipAddDungeonReward(lines);
    // Stones grow by 5 % with the fraction dropped, so 39 gains 1. Books gain a flat 1, even from
    // a count of 0; gold is left alone, and the largest count stays where it is instead of
    // overflowing.
    EXPECT_EQ(lines, (Rewards{{AwakeningStone, 105, 0}, {SkillGrowthStone, 40, 0}, {NormalBook1, 4, 0},
                              {SealedBook4, 1, 0}, {Gold, 100, 0},
                              {AwakeningStone, std::numeric_limits<std::int64_t>::max(), 0}}));
}

}  // namespace
}  // namespace WalletTest
