#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "data/ControllerField.h"
#include "data/Enums.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "platform/bigint/BigInteger.h"

namespace engine {
class Scheduler;
}

namespace Controller {

// The hero's final stats: one 64-bit value per stat, each a default plus every source that adds
// to it; the final attack and HP as big-integer products of ten factors each; the combat power
// with its best-power upkeep and its rise toast; and what the battle field reads hit by hit
// (damage, critical roll, speeds). Every rule that changes a source calls Apply with the stat.
class TotalStatController {
public:
    using StatType = Data::StatType;
    using BigInteger = platform::BigInteger;

    static constexpr std::size_t kFactorCount = 10;
    static constexpr float kPowerToastDelay = 0.5f;

    // The process-wide instance, built on first use; its toast runs on the engine's scheduler.
    // Building it reads every source, so the user tables must be built.
    static TotalStatController& I();
    // Drops the process-wide instance, so that the next start-up's user tables build their own.
    static void Reset();

    // Builds the tables and computes every stat, the attack, HP, speeds and power; toasts run on
    // the given scheduler.
    explicit TotalStatController(engine::Scheduler& scheduler);
    virtual ~TotalStatController();
    TotalStatController(const TotalStatController&) = delete;
    TotalStatController& operator=(const TotalStatController&) = delete;

    // Throws std::out_of_range for the types that are never computed (SpecificSkillAttackBonus,
    // Skill, None).
    std::int64_t GetStat(StatType type) const;
    // Recomputes the stat and what depends on it.
    void Apply(StatType type);
    // The same after a timed buff ended; for StageHunterSpeed the time scale returns to 1.
    void Disapply(StatType type);

    const BigInteger& Hp() const { return hp_; }
    // Combat power; every write raises its change event.
    static inline Data::ControllerField<BigInteger> Power{BigInteger(0)};

    // The book unit's stats: 0 while its lock is closed.
    std::int64_t GetBibleAttack() const;
    std::int64_t GetBibleHp() const;
    // Runs when a field watched for the book unit's lock changes.
    void CheckBibleLocked();
    void Init();

    // Damage. buff: the attacker's extra attack in per mille; percent: a skill's factor in per
    // mille.
    bool IsCritical() const;
    BigInteger GetAttack(bool isCritical, bool isBoss, std::int32_t buff) const;
    BigInteger GetDashAttack(bool isCritical, bool isBoss, std::int32_t buff) const;
    BigInteger GetSkillAttack(bool isCritical, std::int32_t percent, std::int32_t buff) const;

    float GetMoveSpeed(bool isDash) const { return isDash ? dashSpeed_ : moveSpeed_; }
    Data::ControllerField<float> AttackSpeed{0.f};
    static void SetHunterSpeed(float speed);

protected:
    // The steps of a recomputation, in the order Apply runs them.
    virtual std::int64_t CalculateStat(StatType type) const;
    virtual void SetAttack();
    virtual void SetHp();
    virtual void CalculatePower();
    virtual void SetMoveSpeed();
    virtual void SetAttackSpeed();

private:
    struct Deferred {};
    TotalStatController(engine::Scheduler* scheduler, Deferred);

    // Construction's computation.
    void Start();
    void Recompute(StatType type, float hunterSpeed);
    std::int64_t TypeSpecific(StatType type) const;
    BigInteger Product(const std::array<StatType, kFactorCount>& factors, bool zeroCountsAsOne) const;
    void WatchBibleLock();
    void RaiseMaxPower();
    engine::Routine PowerToastRoutine(BigInteger diff);
    engine::Scheduler& Scheduler() const;

    std::map<StatType, std::int64_t> stats_;
    BigInteger attack_;
    BigInteger hp_;
    float moveSpeed_ = 0;
    float dashSpeed_ = 0;
    std::vector<engine::Subscription> bibleLockWatch_;
    bool isBibleLocked_ = false;
    std::int32_t powerInitiating_ = 3;
    bool isWaitForPowerUpdated_ = false;
    engine::RoutineHandle powerToastRoutine_;
    BigInteger prevPower_;
    // None: the engine's.
    engine::Scheduler* scheduler_ = nullptr;
};

}  // namespace Controller
