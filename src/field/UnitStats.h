#pragma once

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "platform/bigint/BigInteger.h"

namespace Data {
class DbMonster;
}

namespace Fight::Stats {

using platform::BigInteger;

// HP and the bar that shows it: the descendant "Hp" of the unit's root is the bar, its parent
// is mirrored for facing so that the bar keeps filling from the same side.
class HpStat {
public:
    explicit HpStat(engine::GameObject* root);
    virtual ~HpStat() = default;

    void ApplyMaxHp(const BigInteger& maxHp, bool needReset);
    // True when the HP is now 0.
    bool Attacked(const BigInteger& minus);
    void Recovery(const BigInteger& recoveryHp);
    void SetHpBar();
    void Flip(bool isLeft);

    // Hp / MaxHp in [0, 1], finite whatever the size of the two.
    static float Fill(const BigInteger& hp, const BigInteger& maxHp);
    float FillAmount() const { return hpScale_.x; }

    BigInteger Hp{0};
    BigInteger MaxHp{0};

protected:
    bool isBoss_ = false;

private:
    engine::Handle<engine::GameObject> hpBar_;
    engine::Handle<engine::GameObject> hpBarParent_;
    engine::Vector3 hpScale_ = engine::Vector3::One();
    engine::Vector3 hpLeft_ = engine::Vector3::One();
    engine::Vector3 hpRight_ = engine::Vector3::One();
};

class Stat : public HpStat {
public:
    using HpStat::HpStat;
    BigInteger Attack{0};
    float AttackRange() const { return attackRange_; }
    float SqrAttackRange = 1;

protected:
    void SetAttackRange(float range);
    float attackRange_ = 1;
};

class PlayerStat : public Stat {
public:
    static constexpr float kWideReach = 1.8f;
    static constexpr float kNormalReach = 1.5f;

    using Stat::Stat;
    // Wider reach on boss and training stages; at every hero spawn.
    void ResetAttackRange();
    float SqrHitRange = kNormalReach * kNormalReach;
};

class MonsterStat : public Stat {
public:
    using Stat::Stat;
    void SetMonster(const Data::DbMonster& monster, bool isBoss);
    // Attack and HP of the current stage, lowered by the hero's debuffs; range from the row.
    void SetStat();
    const Data::DbMonster* Monster() const { return monster_; }

private:
    const Data::DbMonster* monster_ = nullptr;
};

// The companion book unit's HP; it always drives the red bar.
class BibleStat : public HpStat {
public:
    explicit BibleStat(engine::GameObject* root);
    void WhenBibleLevelChanged();
};

}  // namespace Fight::Stats
