// Hit damage from the final stats, the critical roll, the speeds and the advertisement buffs'
// entry into and exit from the stats.
#include "StatFixture.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "rules/CurrencyController.h"
#include "userdata/DbUserAdBuff.h"

namespace StatTest {
namespace {

using enum Data::StatType;

// Adds nothing to StatFixture; it only gives these tests a suite name of their own.
class TotalStatDamageTest : public StatFixture {};

// One hit formula with its two expected damages. Both include the buff, so neutral means only that
// the stat factors are 1: 12345 x (1000 + 100) / 1000 = 13579.5, kept as 13579.
struct HitCase {
    const char* name;
    std::function<BigInteger(const TotalStatController&)> hit;
    std::int64_t neutral;  // every factor at its neutral value
    std::int64_t lifted;
};

// Attack 12345 and a buff of 100; lifted factors N 1500, C 2000, B 1200, D 150, S 1300.
TEST_F(TotalStatDamageTest, DamageFormulas) {
    // The lifted values multiply all factors first and truncate once at the end. Critical dash:
    // 12345 x 1.1 x 1.5 x 2 x 1.5 = 61107.75, so 61107, where doubling the already truncated dash
    // of 30553 would give 61106. Skill hits take S in place of N: 12345 x 1.5 x 1.1 x 1.3 =
    // 26480.025.
    const std::vector<HitCase> cases{
        {"normal", [](auto& s) { return s.GetAttack(false, false, 100); }, 13579, 20369},
        {"critical", [](auto& s) { return s.GetAttack(true, false, 100); }, 13579, 40738},
        {"boss", [](auto& s) { return s.GetAttack(false, true, 100); }, 13579, 24443},
        {"critical boss", [](auto& s) { return s.GetAttack(true, true, 100); }, 13579, 48886},
        {"dash", [](auto& s) { return s.GetDashAttack(false, false, 100); }, 13579, 30553},
        {"critical dash", [](auto& s) { return s.GetDashAttack(true, false, 100); }, 13579, 61107},
        {"boss dash", [](auto& s) { return s.GetDashAttack(false, true, 100); }, 13579, 36664},
        {"critical boss dash", [](auto& s) { return s.GetDashAttack(true, true, 100); }, 13579, 73329},
        {"skill at 150 %", [](auto& s) { return s.GetSkillAttack(false, 1500, 100); }, 20369, 26480},
        {"critical skill at 150 %", [](auto& s) { return s.GetSkillAttack(true, 1500, 100); }, 20369, 52960},
    };
    bought_.gold = {{Attack, 12345}};
    for (const bool lifted : {false, true}) {
        // The costume alone lifts the factors; the empty wallet leaves them neutral. The wallet
        // has to be set before Build, which computes the stats from it.
        SetWallet(lifted ? std::vector<std::int32_t>{kDamageCostume} : std::vector<std::int32_t>{});
        const auto stats = Build();
        for (const HitCase& hit : cases) {
            SCOPED_TRACE(std::string(hit.name) + (lifted ? ", lifted" : ", neutral"));
            EXPECT_EQ(hit.hit(*stats), lifted ? hit.lifted : hit.neutral);
        }
    }
}

TEST_F(TotalStatDamageTest, NeutralHitWithoutBuffIsTheAttack) {
    bought_.gold = {{Attack, 12345}};
    const auto stats = Build();
    EXPECT_EQ(stats->GetAttack(false, false, 0), 12345);
    // With no stat lifted, a critical, boss or dash hit deals no more than a plain one, since
    // those factors start at 1.
    EXPECT_EQ(stats->GetAttack(true, true, 0), 12345);
    EXPECT_EQ(stats->GetDashAttack(true, true, 0), 12345);
    // The skill's own 1500 per mille still applies: 12345 x 1.5 = 18517.5, truncated to 18517.
    EXPECT_EQ(stats->GetSkillAttack(false, 1500, 0), 18517);
}

TEST_F(TotalStatDamageTest, AnAttackThatTruncatesToZeroDealsZero) {
    // 1 x 1 / 100 = 0 after the products' division.
    bought_.gold = {{Attack, 1}, {AttackBonus, -99}};
    // The lifted factors and the buff of 500 show that nothing multiplies a zero attack back up.
    // The bonus factor is 100 - 99 = 1, so the zero comes from the division and not from a factor
    // of 0, which would count as 1.
    SetWallet({kDamageCostume});
    const auto stats = Build();
    EXPECT_EQ(stats->GetAttack(true, true, 500), 0);
    EXPECT_EQ(stats->GetDashAttack(true, true, 500), 0);
    EXPECT_EQ(stats->GetSkillAttack(true, 3000, 500), 0);
}

TEST_F(TotalStatDamageTest, BigAttackStaysExact) {
    // AttackBonus starts at 100, so the factor is 9'000'000'000'000'000'100. That still fits 64
    // bits, while its product with the attack is far outside them.
    bought_.gold = {{Attack, 9'000'000'000'000'000'000}, {AttackBonus, 9'000'000'000'000'000'000}};
    SetWallet({kDamageCostume});
    const auto stats = Build();
    // Starting from a BigInteger keeps each step of the expected value in big arithmetic; plain
    // 64-bit operands would overflow at the first product.
    const BigInteger attack = BigInteger(9'000'000'000'000'000'000) * 9'000'000'000'000'000'100 / 100;
    EXPECT_EQ(stats->GetAttack(false, false, 0), attack * 1500 / 1000);
    // Three per-mille factors need a divisor of 1000 cubed, applied once after all of them like
    // the single truncation in the hit formula.
    EXPECT_EQ(stats->GetAttack(true, true, 0), attack * 1500 * 2000 * 1200 / 1'000'000'000);
}

TEST_F(TotalStatDamageTest, CriticalChanceInPerMille) {
    engine::Random random(7);
    engine::Random::SetShared(&random);
    // A chance of 0 never hits and one past 1000 counts as certain, so the totals do not depend on
    // the seed.
    for (const auto& [chance, always] : {std::pair{0, false}, std::pair{1000, true}, std::pair{1500, true}}) {
        SCOPED_TRACE(chance);
        bought_.gold = {{CriticalProbability, chance}};
        const auto stats = Build();
        int critical = 0;
        for (int roll = 0; roll < 2000; ++roll) critical += stats->IsCritical() ? 1 : 0;
        EXPECT_EQ(critical, always ? 2000 : 0);
    }
    // SetShared was given the address of a local, so it has to be cleared before random goes out
    // of scope.
    engine::Random::SetShared(nullptr);
}

TEST_F(TotalStatDamageTest, SpeedsFollowTheirBonuses) {
    // Costume 1 adds 27 to the move speed bonus and 29 to the attack speed bonus, each on top of a
    // default of 100.
    SetWallet({1});
    const auto stats = Build();
    // Bonuses 127 and 129 over the play values 3, 4 and 2.
    EXPECT_FLOAT_EQ(stats->GetMoveSpeed(false), 3.f * 127 * 0.01f);
    EXPECT_FLOAT_EQ(stats->GetMoveSpeed(true), 4.f * 127 * 0.01f);
    EXPECT_FLOAT_EQ(stats->AttackSpeed.Value(), 2.f * 129 * 0.01f);

    // Counting starts after Build, so the first computation of the speed is not included.
    UserDataTest::WriteCounter speedWrites(stats->AttackSpeed.ValueChanged);
    SetWallet({});
    // Each Apply recomputes one bonus from the now empty wallet, and with it the speed that
    // depends on that bonus.
    stats->Apply(AttackSpeedBonus);
    stats->Apply(MoveSpeedBonus);
    EXPECT_FLOAT_EQ(stats->AttackSpeed.Value(), 2.f);
    EXPECT_FLOAT_EQ(stats->GetMoveSpeed(false), 3.f);
    EXPECT_FLOAT_EQ(stats->GetMoveSpeed(true), 4.f);
    // Only the first Apply writes the attack speed; the one for the move speed leaves it alone.
    EXPECT_EQ(speedWrites.count(), 1);
}

// The buff rows drive the stats through the same slots as in the game.
class AdBuffTest : public StatFixture {
protected:
    // The order matters: the base fixture is set up first, then the wallet gets its two idle
    // buffs, and only then are the stats built from it. The last line points finalStats_ at these
    // stats, so that a buff that starts or ends reaches them.
    void SetUp() override {
        StatFixture::SetUp();
        SetWallet({}, {{Data::AdBuffType::GoldBuff, StageGoldEarn, {}, false, 0, 0},
                       {Data::AdBuffType::HunterSpeedBuff, StageHunterSpeed, {}, false, 0, 0}});
        stats_ = Build();
        finalStats_.target = stats_.get();
    }

    // The index follows the order in SetUp: 0 is the gold buff, 1 the hunter speed buff.
    static Data::DbUserAdBuff& Buff(std::size_t index) {
        return *Data::DbUserCurrency::Wallet().AdBuff.Value().at(index)->Value();
    }

    // Owned here for the whole test, since finalStats_.target is given only the raw pointer.
    std::unique_ptr<TotalStatController> stats_;
};

TEST_F(AdBuffTest, GoldBuffLeavesTheStatTheMomentItEnds) {
    const platform::DateTime start = UserDataTest::Utc(2025, 3, 1, 12);
    Buff(0).Use(start);
    EXPECT_EQ(stats_->GetStat(StageGoldEarn), 200);
    // The moment is passed in, so no clock has to be waited for. 31 minutes are past the 1800
    // seconds of running time, so CatchUp ends the buff and the stat falls from 200 back to its
    // default of 100.
    Buff(0).CatchUp(start + platform::TimeSpan(0, 0, 31, 0), 1800);
    EXPECT_FALSE(Buff(0).IsUsing.Value());
    EXPECT_EQ(stats_->GetStat(StageGoldEarn), 100);
}

TEST_F(AdBuffTest, TheWalletSeesABuffRunningOnlyWhileItRuns) {
    const platform::DateTime start = UserDataTest::Utc(2025, 3, 1, 12);
    const Controller::CurrencyController& wallet = Controller::CurrencyController::I();
    EXPECT_FALSE(wallet.IsBuffAdWatching());
    Buff(1).Use(start);
    EXPECT_TRUE(wallet.IsBuffAdWatching());
    Buff(1).CatchUp(start + platform::TimeSpan(0, 1, 0, 0), 1800);
    EXPECT_FALSE(wallet.IsBuffAdWatching());
}

TEST_F(AdBuffTest, HunterSpeedDoublesTheTimeScaleWhileItRuns) {
    const platform::DateTime start = UserDataTest::Utc(2025, 3, 1, 12);
    // The time scale is engine-wide. A value left over from elsewhere would make the checks below
    // meaningless, so the test stops here unless it starts at 1.
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    Buff(1).Use(start);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.f);
    EXPECT_EQ(stats_->GetStat(StageHunterSpeed), 200);
    // Still running at load: applied again, still 2.
    Buff(1).CatchUp(start + platform::TimeSpan(0, 0, 10, 0), 1800);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.f);
    Buff(1).CatchUp(start + platform::TimeSpan(0, 1, 0, 0), 1800);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(stats_->GetStat(StageHunterSpeed), 100);
}

TEST_F(AdBuffTest, OnlyTheHunterBuffTouchesTheTimeScale) {
    const platform::DateTime start = UserDataTest::Utc(2025, 3, 1, 12);
    // Both buffs run at once, and only the gold one is then carried past its end.
    Buff(1).Use(start);
    Buff(0).Use(start);
    Buff(0).CatchUp(start + platform::TimeSpan(0, 1, 0, 0), 1800);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.f) << "the gold buff ending leaves the hunter speed on";
    EXPECT_EQ(stats_->GetStat(StageGoldEarn), 100);
}

}  // namespace
}  // namespace StatTest
