#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "field/IFightUnit.h"
#include "field/UnitStats.h"

namespace Fight::Units {

enum class BibleState { Die = 0, Idle = 1 };

// The companion book unit the monsters attack in the pet dungeon; when it falls the run fails.
// It waits in its pool between pet-dungeon runs.
class Bible : public engine::Component, public IFightUnit {
public:
    static constexpr float kFailRestartDelay = 2;

    Bible();
    ~Bible() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    void Spawn(float posX, float posY);
    void UseDone();
    const platform::BigInteger& GetMaxHp() const { return stat_->MaxHp; }
    const Stats::BibleStat& Stat() const { return *stat_; }
    BibleState State() const { return state_; }

    bool IsBoss() const override { return false; }
    engine::Vector3 Position() const override;
    void Attacked(const platform::BigInteger& attack, Define::AttackType attackType) override;
    bool IsValid() const override { return state_ != BibleState::Die; }
    bool IsPlayerSide() const override { return true; }

private:
    void Die();

    std::unique_ptr<Stats::BibleStat> stat_;
    BibleState state_ = BibleState::Die;
    engine::Handle<engine::GameObject> damagePosition_;
    engine::Vector3 originalPosition_;
    engine::Subscription levelWatch_;
    // The level changed (or the unit came out of its pool): the HP follows on the next frame.
    bool levelChanged_ = false;
};

}  // namespace Fight::Units
