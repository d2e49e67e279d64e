/*
 * Checks the numbers behind a unit's HP, bar and reach without a running field. Stats are built on
 * a small object tree whose bar they scale, or on nullptr for a unit without one. The fake rules
 * supply the stage and hero values and record in redBar what is reported to the red bar. HP values
 * are BigInteger, so some cases go far past what a double can hold.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FightFakes.h"
#include "engine/Engine.h"
#include "field/UnitStats.h"

namespace Fight::Stats {
namespace {

using Testing::FakeUnitRules;

BigInteger Big(const char* text) { return BigInteger::Parse(text); }

// A unit root with its bar: Root/BarParent/Hp, the parent scaled as a template would.
struct BarFixture : ::testing::Test {
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* barParent = engine::GameObject::Create("HpParent", root);
    engine::GameObject* bar = engine::GameObject::Create("Hp", barParent);
    FakeUnitRules rules;
    BarFixture() { barParent->transform().localScale = {0.5f, 0.25f, 1}; }
};

TEST(HpStatFill, StaysFiniteAndWithinZeroToOne) {
    struct Case {
        const char* hp;
        const char* maxHp;
        float fill;
    };
    // The fill is HP over maximum, held between 0 and 1: 150 of 100 gives 1. A maximum of 0 or
    // less gives an empty bar, so no division by it can reach the bar as infinity or NaN.
    const Case cases[] = {
        {"0", "100", 0.f},
        {"50", "100", 0.5f},
        {"100", "100", 1.f},
        {"150", "100", 1.f},  // above the maximum after the maximum was lowered
        {"1", "0", 0.f},
        {"5", "-1", 0.f},
        // Past the double range both ways.
        {"1"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000",
         "2"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000",
         0.5f},
        // Past the float range only: 3e38 of 6e38.
        {"300000000000000000000000000000000000000", "600000000000000000000000000000000000000", 0.5f},
        // Small HP of a huge maximum rounds down to an empty but finite bar.
        {"1",
         "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
         0.f},
    };
    for (const Case& c : cases) {
        const float fill = HpStat::Fill(Big(c.hp), Big(c.maxHp));
        EXPECT_TRUE(std::isfinite(fill)) << c.hp << " / " << c.maxHp;
        EXPECT_NEAR(fill, c.fill, 1e-5f) << c.hp << " / " << c.maxHp;
    }
}

TEST_F(BarFixture, HpNeverLeavesZeroToMaximumAndTheBarFollows) {
    HpStat stat(root);
    stat.ApplyMaxHp(BigInteger(200), true);
    EXPECT_EQ(stat.Hp, BigInteger(200));
    EXPECT_FALSE(stat.Attacked(BigInteger(50)));
    // 200 - 50 leaves 150, and 150 / 200 is 0.75. Just the bar's x scale carries the fill.
    EXPECT_FLOAT_EQ(bar->transform().localScale.x, 0.75f);
    stat.Recovery(BigInteger(1000));
    EXPECT_EQ(stat.Hp, BigInteger(200));
    // Attacked answers true once HP reaches 0. The 999 is more than the 200 left, and the rest is
    // dropped rather than taking HP below 0.
    EXPECT_TRUE(stat.Attacked(BigInteger(999)));
    EXPECT_EQ(stat.Hp, BigInteger(0));
    EXPECT_FLOAT_EQ(bar->transform().localScale.x, 0.f);
    EXPECT_TRUE(rules.redBar.empty()) << "an ordinary unit's HP stays out of the red bar";
}

TEST_F(BarFixture, ApplyMaxHpRefillsOnResetOrEmptyAndAddsTheGainOtherwise) {
    struct Case {
        int hpBefore;
        int maxBefore;
        int newMax;
        bool reset;
        int hpAfter;
    };
    // Raising 100 to 150 adds the gain of 50 to 40, which gives 90. Lowering it to 80 has no gain,
    // and the loss is not taken off the HP.
    const Case cases[] = {
        {40, 100, 150, false, 90},  // the gain is added
        {40, 100, 80, false, 40},   // a lower maximum keeps the HP
        {40, 100, 80, true, 80},    // reset
        {0, 100, 80, false, 80},    // an empty unit is always refilled
    };
    for (const Case& c : cases) {
        HpStat stat(root);
        stat.ApplyMaxHp(BigInteger(c.maxBefore), true);
        // Brings the full unit down to the wanted HP: 100 - 40 = 60 damage leaves 40, and in the
        // last case 100 leaves an empty unit.
        stat.Attacked(BigInteger(c.maxBefore - c.hpBefore));
        stat.ApplyMaxHp(BigInteger(c.newMax), c.reset);
        EXPECT_EQ(stat.Hp, BigInteger(c.hpAfter)) << c.hpBefore << "/" << c.maxBefore << " -> " << c.newMax;
    }
}

TEST_F(BarFixture, FlipMirrorsTheBarParentOnly) {
    HpStat stat(root);
    // The sign goes on the parent's x, apart from the fill on the bar's own x, so mirroring and HP
    // changes do not overwrite each other.
    stat.Flip(true);
    EXPECT_EQ(barParent->transform().localScale, (engine::Vector3{-0.5f, 0.25f, 1}));
    stat.Flip(false);
    EXPECT_EQ(barParent->transform().localScale, (engine::Vector3{0.5f, 0.25f, 1}));
}

TEST_F(BarFixture, AUnitWithoutABarStillCounts) {
    // Without a root there is no bar to find, so damage and flips must work with none.
    HpStat stat(nullptr);
    stat.ApplyMaxHp(BigInteger(10), true);
    EXPECT_TRUE(stat.Attacked(BigInteger(10)));
    stat.Flip(true);
}

TEST_F(BarFixture, PlayerReachIsWiderOnBossAndTrainingStages) {
    struct Case {
        Data::StageType type;
        float range;
        float sqrHit;
    };
    // On a normal stage the hit range is 1.5 (squared 2.25), beyond the attack range of 1. On boss
    // and training stages both are 1.8 (squared 3.24).
    const Case cases[] = {
        {Data::StageType::Normal, 1.f, 2.25f},
        {Data::StageType::Boss, 1.8f, 3.24f},
        {Data::StageType::Training, 1.8f, 3.24f},
    };
    for (const Case& c : cases) {
        // Set before ResetAttackRange, which takes the range from the stage type.
        rules.stage.type = c.type;
        PlayerStat stat(root);
        stat.ResetAttackRange();
        EXPECT_FLOAT_EQ(stat.AttackRange(), c.range);
        EXPECT_NEAR(stat.SqrAttackRange, c.range * c.range, 1e-5f);
        EXPECT_NEAR(stat.SqrHitRange, c.sqrHit, 1e-5f);
    }
}

TEST_F(BarFixture, MonsterTakesTheStageStatsLessTheHeroDebuffsAndTheRowRange) {
    rules.stage.attack = BigInteger(999);
    rules.stage.hp = Big("100000000000000000000000");
    rules.heroStats[Data::StatType::DebuffMonsterAttack] = 100;  // 10 %
    rules.heroStats[Data::StatType::DebuffMonsterHp] = 250;      // 25 %
    Data::DbMonster row;
    row.AttackRange = 0.6f;
    MonsterStat stat(root);
    stat.SetMonster(row, false);
    EXPECT_EQ(stat.Attack, BigInteger(899));  // 999 * 900 / 1000, truncated
    // A quarter off 10^23 leaves 7.5 * 10^22, too large for 64 bits, so the debuff has to be
    // worked out in BigInteger.
    EXPECT_EQ(stat.MaxHp, Big("75000000000000000000000"));
    EXPECT_EQ(stat.Hp, stat.MaxHp);
    EXPECT_FLOAT_EQ(stat.AttackRange(), 0.6f);
    EXPECT_NEAR(stat.SqrAttackRange, 0.36f, 1e-6f);
    EXPECT_TRUE(rules.redBar.empty());
}

TEST_F(BarFixture, ABossAndTheBookFeedTheRedBarAtEveryChange) {
    Data::DbMonster row;
    MonsterStat boss(root);
    boss.SetMonster(row, true);
    boss.Attacked(BigInteger(400));
    // One report from SetMonster and one from the hit. The last is 600, so the boss began with
    // 1000 HP.
    ASSERT_EQ(rules.redBar.size(), 2u);
    EXPECT_EQ(rules.redBar.back(), BigInteger(600));

    rules.redBar.clear();
    // The book has no bar here, yet still reports to the red bar: 500 when its level is applied,
    // then 499 after the hit.
    BibleStat book(nullptr);
    book.WhenBibleLevelChanged();
    book.Attacked(BigInteger(1));
    ASSERT_EQ(rules.redBar.size(), 2u);
    EXPECT_EQ(rules.redBar.front(), BigInteger(500));
    EXPECT_EQ(rules.redBar.back(), BigInteger(499));
}

}  // namespace
}  // namespace Fight::Stats
