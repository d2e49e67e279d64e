/*
 * Keeps the HP, attack and reach of field units and scales the HP bar to match. ApplyMaxHp,
 * Attacked and Recovery each end in SetHpBar, so the bar follows the HP they set. Monster attack
 * and HP and the player's reach depend on the current stage, so SetStat and ResetAttackRange throw
 * when there is no stage row.
 */
#include "field/UnitStats.h"

#include <algorithm>
#include <cmath>

#include "data/DbMonster.h"
#include "data/IDbStage.h"
#include "field/UnitRules.h"

namespace Fight::Stats {
namespace {

constexpr std::int64_t kPerMille = 1000;

// The debuff is in thousandths. Multiplying first keeps the integer division from losing more than
// a fraction: 999 with a debuff of 250 gives 999 * 750 / 1000 = 749.
BigInteger Debuffed(const BigInteger& value, Data::StatType debuff) {
    return value * (kPerMille - UnitRules().Call(&IUnitRules::HeroStat, debuff)) / kPerMille;
}

}  // namespace

HpStat::HpStat(engine::GameObject* root) {
    engine::GameObject* bar = root ? root->FindInChildren("Hp", true) : nullptr;
    // Without a bar both handles stay empty, and SetHpBar and Flip then leave the scene alone.
    if (!bar) return;
    hpBar_ = bar;
    hpBarParent_ = bar->parent();
    if (engine::GameObject* parent = bar->parent()) {
        hpRight_ = parent->transform().localScale;
        hpLeft_ = {-hpRight_.x, hpRight_.y, hpRight_.z};
    }
}

void HpStat::ApplyMaxHp(const BigInteger& maxHp, bool needReset) {
    const BigInteger gain = maxHp - MaxHp;
    MaxHp = maxHp;
    if (needReset || Hp.IsZero()) {
        // A living unit gains only the increase: 40 of 100 raised to 150 becomes 90 of 150. A unit
        // at 0 is filled up.
        Hp = MaxHp;
    } else if (gain.Sign() > 0) {
        Hp += gain;
    }
    SetHpBar();
}

bool HpStat::Attacked(const BigInteger& minus) {
    Hp -= minus;
    if (Hp.Sign() < 0) Hp = BigInteger(0);
    SetHpBar();
    return Hp.IsZero();
}

void HpStat::Recovery(const BigInteger& recoveryHp) {
    Hp += recoveryHp;
    if (Hp >= MaxHp) Hp = MaxHp;
    SetHpBar();
}

float HpStat::Fill(const BigInteger& hp, const BigInteger& maxHp) {
    if (hp.Sign() <= 0 || maxHp.Sign() <= 0) return 0;
    if (hp >= maxHp) return 1;
    const double h = static_cast<double>(hp);
    const double m = static_cast<double>(maxHp);
    // Past the double range the ratio is taken from the logarithms, which stay finite.
    const double ratio = std::isfinite(h) && std::isfinite(m) ? h / m : std::pow(10.0, hp.Log10() - maxHp.Log10());
    return std::clamp(static_cast<float>(ratio), 0.f, 1.f);
}

void HpStat::SetHpBar() {
    hpScale_.x = Hp.IsZero() ? 0.f : Fill(Hp, MaxHp);
    if (engine::GameObject* bar = hpBar_.Get()) bar->transform().localScale = hpScale_;
    if (isBoss_) UnitRules().Call(&IUnitRules::SetRedProgress, Hp);
}

void HpStat::Flip(bool isLeft) {
    if (engine::GameObject* parent = hpBarParent_.Get()) parent->transform().localScale = isLeft ? hpLeft_ : hpRight_;
}

void Stat::SetAttackRange(float range) {
    attackRange_ = range;
    SqrAttackRange = range * range;
}

void PlayerStat::ResetAttackRange() {
    const Data::StageType type = CurrentStage().GetStageType();
    const bool wide = type == Data::StageType::Boss || type == Data::StageType::Training;
    // Squares are compared with squared distances: the wide reach gives 3.24, the normal one 2.25.
    SetAttackRange(wide ? kWideReach : 1.f);
    SqrHitRange = wide ? kWideReach * kWideReach : kNormalReach * kNormalReach;
}

void MonsterStat::SetMonster(const Data::DbMonster& monster, bool isBoss) {
    monster_ = &monster;
    // Must be set before SetStat, which ends in SetHpBar and there decides whether the red bar is
    // told.
    isBoss_ = isBoss;
    SetStat();
}

void MonsterStat::SetStat() {
    const Data::IDbStage& stage = CurrentStage();
    Attack = Debuffed(stage.GetMonsterAttack(), Data::StatType::DebuffMonsterAttack);
    ApplyMaxHp(Debuffed(stage.GetMonsterHp(), Data::StatType::DebuffMonsterHp), true);
    if (monster_) SetAttackRange(monster_->AttackRange);
}

BibleStat::BibleStat(engine::GameObject* root) : HpStat(root) { isBoss_ = true; }

// Passing true refills the book unit on each level change, whatever HP it had left.
void BibleStat::WhenBibleLevelChanged() { ApplyMaxHp(UnitRules().Call(&IUnitRules::BibleHp), true); }

}  // namespace Fight::Stats
