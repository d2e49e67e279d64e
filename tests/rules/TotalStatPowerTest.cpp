// The combat power's start-up count, best-power upkeep and rise toast, the book unit's lock
// watch and which steps Apply runs.
#include <string>

#include "StatFixture.h"
#include "core/EnumNames.h"
#include "engine/Log.h"
#include "userdata/ProfileInfo.h"

namespace StatTest {
namespace {

using enum Data::StatType;

// With neutral factors and no HP the power equals the raw attack, so the attacks set in these
// tests are also the powers they expect.
class TotalStatPowerTest : public StatFixture {
protected:
    // Raw attack through the gold stat, re-applied.
    void RaiseAttack(TotalStatController& stats, std::int64_t attack) {
        // The controller reads bought_ when it recomputes, so the new value takes effect through
        // the Apply that follows. A lower value works too and gives a fall.
        bought_.gold[Attack] = attack;
        stats.Apply(Attack);
    }
};

TEST_F(TotalStatPowerTest, StartUpShowsNoToastAndFillsAZeroBestPower) {
    bought_.gold[Attack] = 500;
    int displayRebuilds = 0;
    // Counts how often the power is asked for through the profile. Filling a zero best power leads
    // to one ask, a best power left alone to none.
    Data::ProfileSources().combatPower = [&] {
        ++displayRebuilds;
        return TotalStatController::Power.Value();
    };
    const auto stats = Build();
    // One second is well past the toast's wait, which the next test pins between 0.45 and 0.55 s.
    Advance(1);
    EXPECT_TRUE(toast_.shown.empty());
    EXPECT_EQ(Level().MaxPower.Value(), 500);
    EXPECT_EQ(displayRebuilds, 1);

    // A best power already stored is left alone.
    Level().MaxPower.SetValue(BigInteger(900));
    bought_.gold[Attack] = 700;
    const auto again = Build();
    EXPECT_EQ(Level().MaxPower.Value(), 900);
    EXPECT_EQ(displayRebuilds, 1);
}

TEST_F(TotalStatPowerTest, RisesInOneWaitGiveOneToastWithTheirSum) {
    bought_.gold[Attack] = 1000;
    Level().MaxPower.SetValue(BigInteger(5000));
    const auto stats = Build();
    RaiseAttack(*stats, 1100);
    Advance(0.2);
    RaiseAttack(*stats, 1300);
    // This is 0.65 s after the first rise and 0.45 s after the second, so a wait that did not
    // start over would have shown its toast by now.
    Advance(0.45);
    EXPECT_TRUE(toast_.shown.empty()) << "the wait starts over at the second rise";
    Advance(0.1);
    ASSERT_EQ(toast_.shown.size(), 1u);
    EXPECT_EQ(toast_.shown[0].first, 1300);
    // The rise is measured from the power before the first step, 1300 - 1000, and not from the
    // last step of 200.
    EXPECT_EQ(toast_.shown[0].second, 300);
    // Below the best power: the best stays.
    EXPECT_EQ(Level().MaxPower.Value(), 5000);
    Advance(1);
    EXPECT_EQ(toast_.shown.size(), 1u);
}

TEST_F(TotalStatPowerTest, AFallGivesNoToastAndIsTheNewReference) {
    bought_.gold[Attack] = 1000;
    const auto stats = Build();
    RaiseAttack(*stats, 800);
    Advance(1);
    EXPECT_TRUE(toast_.shown.empty());
    // The fall to 800 has replaced 1000 as the reference, so 850 counts as a rise of 50 although
    // it is below the starting power.
    RaiseAttack(*stats, 850);
    Advance(0.6);
    ASSERT_EQ(toast_.shown.size(), 1u);
    EXPECT_EQ(toast_.shown[0].second, 50);
}

TEST_F(TotalStatPowerTest, BestPowerRisesOnlyWhenTheToastShows) {
    bought_.gold[Attack] = 1000;
    const auto stats = Build();
    ASSERT_EQ(Level().MaxPower.Value(), 1000);
    RaiseAttack(*stats, 2000);
    // The power itself is already 2000 here; the best power follows only when the wait ends.
    EXPECT_EQ(Level().MaxPower.Value(), 1000);
    Advance(0.6);
    EXPECT_EQ(Level().MaxPower.Value(), 2000);
}

TEST_F(TotalStatPowerTest, ARiseWithoutAToastFailsLoudly) {
    bought_.gold[Attack] = 1000;
    const auto stats = Build();
    // Removed after Build on purpose: the toast rule is needed only once a rise is shown, while
    // the absence of one of the other rules already makes Build throw.
    Controller::StatRules::Installed().powerToast = nullptr;
    engine::LogCapture log;
    RaiseAttack(*stats, 2000);
    Advance(0.6);
    // The failure is one logged error; no exception comes out of Advance.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "IPowerToast is not installed for the final stats"), 1);
}

TEST_F(TotalStatPowerTest, BookUnitCountsOnceItsLockOpens) {
    Level().BibleLevel.SetValue(1);
    // The lock names Stage as the value it depends on, so a change of Stage makes the controller
    // ask about the lock again.
    locks_.watched = {&Level().Stage};
    const auto stats = Build();
    EXPECT_EQ(stats->GetStat(Attack), 0);
    EXPECT_EQ(stats->GetBibleAttack(), 0);

    Level().Stage.SetValue(2);
    EXPECT_EQ(stats->GetStat(Attack), 0) << "still locked";
    // Clearing the flag notifies no one; the unit joins the stats at the next change of Stage.
    locks_.locked = false;
    Level().Stage.SetValue(3);
    EXPECT_EQ(stats->GetStat(Attack), 53);
    EXPECT_EQ(stats->GetStat(Hp), 54);
    // Opening the lock refreshes the derived HP as well, not just the stat behind it.
    EXPECT_EQ(stats->Hp(), 54);

    // The watcher is gone: later changes ask nothing.
    const int asked = locks_.asked;
    Level().Stage.SetValue(4);
    EXPECT_EQ(locks_.asked, asked);
}

// Records the steps of every recomputation.
class ApplySpy final : public TotalStatController {
public:
    using TotalStatController::TotalStatController;

    // Mutable because CalculateStat is const and still has to record its step.
    mutable std::vector<std::string> steps;

protected:
    // Like the other overrides, it records its name and then runs the real step, so the later
    // steps work on real values.
    std::int64_t CalculateStat(StatType type) const override {
        steps.push_back("CalculateStat " + Utils::EnumToString(type));
        return TotalStatController::CalculateStat(type);
    }
    void SetAttack() override {
        steps.push_back("SetAttack");
        TotalStatController::SetAttack();
    }
    void SetHp() override {
        steps.push_back("SetHp");
        TotalStatController::SetHp();
    }
    void CalculatePower() override {
        steps.push_back("CalculatePower");
        TotalStatController::CalculatePower();
    }
    void SetMoveSpeed() override {
        steps.push_back("SetMoveSpeed");
        TotalStatController::SetMoveSpeed();
    }
    void SetAttackSpeed() override {
        steps.push_back("SetAttackSpeed");
        TotalStatController::SetAttackSpeed();
    }
};

TEST_F(TotalStatPowerTest, ApplyRecomputesTheStatAndItsDependantsOnly) {
    // The lists are compared whole, so an extra, missing or reordered step fails. The stat comes
    // first because its dependants read it, and the power last because it is made from attack and
    // HP. Critical and skill bonuses go straight to the power, speed bonuses only to their speed,
    // and the last three types run nothing.
    const struct {
        StatType type;
        std::vector<std::string> steps;
    } cases[] = {
        {Attack, {"CalculateStat Attack", "SetAttack", "CalculatePower"}},
        {SoulAttackBonus, {"CalculateStat SoulAttackBonus", "SetAttack", "CalculatePower"}},
        {Hp, {"CalculateStat Hp", "SetHp", "CalculatePower"}},
        {NecklaceHpBonus, {"CalculateStat NecklaceHpBonus", "SetHp", "CalculatePower"}},
        {CriticalProbability, {"CalculateStat CriticalProbability", "CalculatePower"}},
        {CriticalAttackBonus, {"CalculateStat CriticalAttackBonus", "CalculatePower"}},
        {SkillAttackBonus, {"CalculateStat SkillAttackBonus", "CalculatePower"}},
        {MoveSpeedBonus, {"CalculateStat MoveSpeedBonus", "SetMoveSpeed"}},
        {AttackSpeedBonus, {"CalculateStat AttackSpeedBonus", "SetAttackSpeed"}},
        {StageHunterSpeed, {"CalculateStat StageHunterSpeed"}},
        {StageGoldEarn, {"CalculateStat StageGoldEarn"}},
        {BossAttackBonus, {"CalculateStat BossAttackBonus"}},
        {SpecificSkillAttackBonus, {}},
        {Skill, {}},
        {None, {}},
    };
    // Built directly, because the recorded steps are visible only through the spy's own type.
    // Virtual calls made while the base constructor runs would not reach the overrides.
    ApplySpy spy(scheduler_);
    for (const auto& c : cases) {
        SCOPED_TRACE(Utils::EnumToString(c.type));
        // Cleared for each case, so that a list holds the steps of one Apply.
        spy.steps.clear();
        spy.Apply(c.type);
        EXPECT_EQ(spy.steps, c.steps);
    }
}

}  // namespace
}  // namespace StatTest
