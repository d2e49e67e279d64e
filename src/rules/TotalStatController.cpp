/*
 * Adds up the hero's stats from defaults, bought levels and sources, and derives attack, HP,
 * speeds and combat power from them. A change enters through Apply or Disapply, which refresh one
 * entry of stats_ and then only what depends on it; attack and HP changes end in CalculatePower.
 * The derived values read stats_ with at(), so Start fills the whole map before it computes the
 * first of them. A rise in power is held back for a delayed toast routine, which also raises the
 * stored best power. The damage methods only read the cached attack and stats.
 */
#include "rules/TotalStatController.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/EnumNames.h"
#include "data/DbBibleLevel.h"
#include "data/DbPlay.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "rules/DesignRow.h"
#include "rules/PowerMath.h"
#include "rules/StatRules.h"
#include "rules/StatSources.h"
#include "userdata/DbUserLevel.h"
#include "userdata/LiveRow.h"
#include "userdata/ProfileInfo.h"

namespace Controller {
namespace {

using Data::StatType;
using platform::BigInteger;
using enum Data::StatType;
namespace Sources = StatSources;

// The first entry is the base value and the other nine are bonus factors. FactorDivisor counts on
// two of them being neutral at 100 and seven at 1000, so a factor added, removed or rescaled here
// needs a matching divisor. The same holds for the HP list.
constexpr std::array<StatType, TotalStatController::kFactorCount> kAttackTypes{
    Attack,          AttackBonus,          AwakeningAttackBonus, PetAttackBonus,    FinalAttackBonus,
    PotentialAttackBonus, RelicAttackBonus, NecklaceAttackBonus, WisdomAttackBonus, SoulAttackBonus};
constexpr std::array<StatType, TotalStatController::kFactorCount> kHpTypes{
    Hp,          HpBonus,          AwakeningHpBonus, PetHpBonus,    FinalHpBonus,
    PotentialHpBonus, RelicHpBonus, NecklaceHpBonus, WisdomHpBonus, SoulHpBonus};

// The product of the nine bonus factors at their defaults (100 x 100 x 1000^7).
const BigInteger& FactorDivisor() {
    static const BigInteger divisor = BigInteger::Pow(10, 25);
    return divisor;
}

// Each computed stat's default and which bought levels add to it.
struct StatDefinition {
    StatType type;
    std::int64_t initial;
    bool goldStat = false;
    bool levelPoint = false;
};

// For a multiplying stat the initial value is its neutral value: 100 for a percent scale, 1000 for
// per mille. A stat that is not listed is ignored by Recompute and makes GetStat throw, and each
// type in the two factor lists must be here or Product throws.
constexpr StatDefinition kStats[] = {
    {Attack, 0, true, true},
    {Hp, 0, true, true},
    {CriticalProbability, 0, true, true},
    {CriticalAttackBonus, 1000, true, true},
    {StageExpEarn, 100, false, true},
    {StageGoldEarn, 100, false, true},
    {MoveSpeedBonus, 100},
    {AttackSpeedBonus, 100},
    {StageGrowthEarn, 100},
    {WeaponGrowthDungeonEarn, 100},
    {SkillGrowthDungeonEarn, 100},
    {AccessoryGrowthDungeonEarn, 100},
    {AwakeningDungeonEarn, 100},
    {BossAttackBonus, 1000, true},
    {SkillAttackBonus, 1000},
    {DashAttackBonus, 100, false, true},
    {FinalAttackBonus, 1000},
    {FinalHpBonus, 1000},
    {AwakeningAttackBonus, 100},
    {AwakeningHpBonus, 100},
    {PetAttackBonus, 1000},
    {PetHpBonus, 1000},
    {StageItemRate, 100},
    {DebuffMonsterHp, 0, false, true},
    {DebuffMonsterAttack, 0, false, true},
    {AttackBonus, 100, true},
    {HpBonus, 100, true},
    {PotentialAttackBonus, 1000},
    {PotentialHpBonus, 1000},
    {AbilityGoldEarn, 100},
    {AbilityExpEarn, 100},
    {RelicAttackBonus, 1000},
    {RelicHpBonus, 1000},
    {NecklaceAttackBonus, 1000},
    {NecklaceHpBonus, 1000},
    {NormalAttackBonus, 1000},
    {WisdomAttackBonus, 1000, false, true},
    {WisdomHpBonus, 1000, false, true},
    {SoulAttackBonus, 1000, false, true},
    {SoulHpBonus, 1000, false, true},
    {StageHunterSpeed, 100},
};

// Null means the stat is never computed. Recompute uses this as its filter; CalculateStat relies
// on being given a listed type.
const StatDefinition* DefinitionOf(StatType type) {
    const auto found = std::find_if(std::begin(kStats), std::end(kStats), [type](const auto& d) { return d.type == type; });
    return found == std::end(kStats) ? nullptr : found;
}

bool IsIn(const std::array<StatType, TotalStatController::kFactorCount>& factors, StatType type) {
    return std::find(factors.begin(), factors.end(), type) != factors.end();
}

float PlayValue(Data::PlayType type) { return DesignRow<Data::DbPlay>(type).Value; }

Data::DbField<BigInteger>& MaxPower() { return Data::LiveRow<Data::DbUserLevel>("DbUserLevel").MaxPower; }

// The product of the factors, divided back by the product of their neutral values.
BigInteger Damage(BigInteger product, std::initializer_list<std::int64_t> factors, int perMilleFactors,
                  bool withDash) {
    // Everything is multiplied first and divided once, so a fraction is lost only at the end.
    // Attack 200 with factors 1000 and 1100 gives 220,000,000, and divided by 1000 squared that is
    // 220.
    for (const std::int64_t factor : factors) product *= factor;
    BigInteger divisor = BigInteger::Pow(1000, perMilleFactors);
    // The dash bonus is neutral at 100, so it has its own divisor and is not counted in
    // perMilleFactors.
    if (withDash) divisor *= 100;
    return product / divisor;
}

}  // namespace

namespace {
std::unique_ptr<TotalStatController> g_instance;
}  // namespace

TotalStatController& TotalStatController::I() {
    std::unique_ptr<TotalStatController>& instance = g_instance;
    // Building can ask for the instance again (the ranking display info reads the attack and
    // HP); by then attack and HP are computed. A failed build leaves no instance behind.
    static TotalStatController* building = nullptr;
    if (instance) return *instance;
    if (building) return *building;
    // This constructor computes nothing, so the object's address can be put in building before
    // Start runs. The null scheduler selects the engine's.
    std::unique_ptr<TotalStatController> made(new TotalStatController(nullptr, Deferred{}));
    building = made.get();
    try {
        made->Start();
    } catch (...) {
        // The exception destroys the half-built object on its way out, so a pointer left here
        // would dangle for the next caller.
        building = nullptr;
        throw;
    }
    building = nullptr;
    instance = std::move(made);
    return *instance;
}

// Start runs inside the constructor, so its virtual calls reach this class's versions; a derived
// class's overrides take effect only in later recomputations.
TotalStatController::TotalStatController(engine::Scheduler& scheduler) : scheduler_(&scheduler) { Start(); }

TotalStatController::TotalStatController(engine::Scheduler* scheduler, Deferred) : scheduler_(scheduler) {}

// Power is static, so its value survives the reset until the next build writes it.
void TotalStatController::Reset() { g_instance.reset(); }

TotalStatController::~TotalStatController() {
    // A toast still waiting runs on the engine's scheduler unless this one was given its own.
    if (scheduler_) {
        // The toast routine uses this object after its wait, so it must not outlive it. A
        // scheduler passed in has to live longer than this object.
        scheduler_->Kill(powerToastRoutine_);
    } else if (isWaitForPowerUpdated_ && engine::Engine::HasCurrent()) {
        engine::Engine::Current().scheduler().Kill(powerToastRoutine_);
    }
}

void TotalStatController::Start() {
    // Read before the loop, because the Attack and Hp stats ask for the book unit's values, which
    // depend on this flag.
    isBibleLocked_ = StatRules::FeatureLocks().CheckIsLocked(Data::LockType::Pet);
    for (const StatDefinition& stat : kStats) stats_[stat.type] = CalculateStat(stat.type);
    if (isBibleLocked_) WatchBibleLock();
    // Three power calculations: the start-up count is used up without a toast.
    SetAttack();
    SetHp();
    SetMoveSpeed();
    SetAttackSpeed();
    CalculatePower();
}

std::int64_t TotalStatController::GetStat(StatType type) const {
    const auto found = stats_.find(type);
    if (found == stats_.end()) throw std::out_of_range("TotalStatController has no stat " + Utils::EnumToString(type));
    return found->second;
}

// The 2 matters only for StageHunterSpeed, where it becomes the time scale; other stats ignore it.
void TotalStatController::Apply(StatType type) { Recompute(type, 2.f); }

void TotalStatController::Disapply(StatType type) { Recompute(type, 1.f); }

void TotalStatController::Recompute(StatType type, float hunterSpeed) {
    if (!DefinitionOf(type)) return;
    stats_[type] = CalculateStat(type);
    if (IsIn(kAttackTypes, type)) {
        SetAttack();
    } else if (IsIn(kHpTypes, type)) {
        SetHp();
    } else if (type == CriticalProbability || type == CriticalAttackBonus || type == SkillAttackBonus) {
        // These three enter the power formula without being factors of attack or HP. Stats with no
        // branch here, such as BossAttackBonus, are just stored and read when next needed.
        CalculatePower();
    } else if (type == MoveSpeedBonus) {
        SetMoveSpeed();
    } else if (type == AttackSpeedBonus) {
        SetAttackSpeed();
    } else if (type == StageHunterSpeed) {
        SetHunterSpeed(hunterSpeed);
    }
}

std::int64_t TotalStatController::CalculateStat(StatType type) const {
    const StatDefinition& stat = *DefinitionOf(type);
    std::int64_t value = stat.initial;
    if (stat.goldStat) value += StatRules::BoughtStats().GoldStatValue(type);
    if (stat.levelPoint) value += StatRules::BoughtStats().LevelPointValue(type);
    // Sources are added together before the stat acts as a factor. AttackBonus starts at 100; with
    // 20 from gold levels, 30 from weapons and 10 from general sources it becomes 160, a factor of
    // 1.6.
    return value + TypeSpecific(type) + Sources::SumOfGeneral(type);
}

std::int64_t TotalStatController::TypeSpecific(StatType type) const {
    switch (type) {
        case Attack: return GetBibleAttack();
        // Written in full because the member function Hp() hides the enumerator inside this class.
        case StatType::Hp: return GetBibleHp();
        case FinalAttackBonus: return Sources::GetPromotionAttack();
        case FinalHpBonus: return Sources::GetPromotionHp();
        case PetAttackBonus: return Sources::SumOfPetAttack();
        case PetHpBonus: return Sources::SumOfPetHp();
        case AttackBonus: return Sources::SumOfWeaponOwn() + Sources::SumOfWeaponEquip();
        case HpBonus: return Sources::SumOfAccessoryOwn() + Sources::SumOfAccessoryEquip();
        case NecklaceHpBonus: return Sources::SumOfNecklaceOwnHp();
        case WisdomAttackBonus: return Sources::GetWisdomAttack();
        case WisdomHpBonus: return Sources::GetWisdomHp();
        default: return 0;
    }
}

BigInteger TotalStatController::Product(const std::array<StatType, kFactorCount>& factors,
                                        bool zeroCountsAsOne) const {
    BigInteger product = 1;
    for (const StatType factor : factors) {
        const std::int64_t value = stats_.at(factor);
        // For attack, a zero factor is skipped, so a base of 0 still gives a product of the
        // bonuses. For HP a single zero makes the whole result zero.
        product *= (value == 0 && zeroCountsAsOne) ? 1 : value;
    }
    // A base of 500 with AttackBonus 160 and the other factors neutral gives 800.
    return product / FactorDivisor();
}

void TotalStatController::SetAttack() {
    attack_ = Product(kAttackTypes, true);
    CalculatePower();
}

void TotalStatController::SetHp() {
    hp_ = Product(kHpTypes, false);
    CalculatePower();
}

void TotalStatController::CalculatePower() {
    // The skill bonus is applied in big integers and only the result becomes a double. With attack
    // 800, SkillAttackBonus 1500, HP 5000 and a critical factor of 1.5, power is 500 + 1200 x 1.5
    // = 2300.
    const double attack = static_cast<double>(attack_ * stats_.at(SkillAttackBonus) / 1000);
    const float critical = PowerMath::CriticalFactor(stats_.at(CriticalAttackBonus), stats_.at(CriticalProbability));
    const double hp = static_cast<double>(hp_ / 10);
    Power.SetValue(PowerMath::Truncate(hp + attack * static_cast<double>(critical)));

    if (powerInitiating_ > 0) {
        --powerInitiating_;
        prevPower_ = Power.Value();
        // Only the last start-up calculation may set the best power, and only when none is stored
        // yet.
        if (powerInitiating_ == 0 && MaxPower().Value().IsZero()) RaiseMaxPower();
        return;
    }
    if (Power.Value() > prevPower_) {
        if (isWaitForPowerUpdated_) Scheduler().Kill(powerToastRoutine_);
        // prevPower_ stays at its old value until the toast is shown, so quick rises merge into
        // one. Going from 1000 to 1100 and then 1250 within the delay kills the first toast and
        // shows a rise of 250.
        powerToastRoutine_ = Scheduler().Start(PowerToastRoutine(Power.Value() - prevPower_));
        return;
    }
    // A fall is taken over silently: after 1000 drops to 900, a rise to 950 is announced as 50.
    prevPower_ = Power.Value();
}

void TotalStatController::RaiseMaxPower() {
    MaxPower().SetValue(Power.Value());
    Data::ProfileInfo::SetDisplayInfo();
}

// The difference is taken by value because the routine outlives the expression that produced it; a
// reference would dangle after the wait.
engine::Routine TotalStatController::PowerToastRoutine(BigInteger diff) {
    isWaitForPowerUpdated_ = true;
    co_await engine::WaitForSeconds{kPowerToastDelay};
    StatRules::PowerToast().Set(Power.Value(), diff);
    if (Power.Value() > MaxPower().Value()) RaiseMaxPower();
    prevPower_ = Power.Value();
    isWaitForPowerUpdated_ = false;
}

engine::Scheduler& TotalStatController::Scheduler() const {
    return scheduler_ ? *scheduler_ : engine::Engine::Current().scheduler();
}

std::int64_t TotalStatController::GetBibleAttack() const {
    // Returns before any row is read, so a closed lock needs no design row for the current level.
    if (isBibleLocked_) return 0;
    return DesignRow<Data::DbBibleLevel>(Data::LiveRow<Data::DbUserLevel>("DbUserLevel").BibleLevel.Value()).Attack;
}

std::int64_t TotalStatController::GetBibleHp() const {
    if (isBibleLocked_) return 0;
    return DesignRow<Data::DbBibleLevel>(Data::LiveRow<Data::DbUserLevel>("DbUserLevel").BibleLevel.Value()).Hp;
}

void TotalStatController::WatchBibleLock() {
    for (const Utils::WatchedField& field : StatRules::FeatureLocks().GetUpdatedFieldForLock(Data::LockType::Pet)) {
        // The callbacks capture this object, so the subscriptions are kept in a member of it.
        bibleLockWatch_.push_back(field.Subscribe([this] { CheckBibleLocked(); }));
    }
}

void TotalStatController::CheckBibleLocked() {
    if (StatRules::FeatureLocks().CheckIsLocked(Data::LockType::Pet)) return;
    bibleLockWatch_.clear();
    // The flag must change before the two Apply calls, or the book unit would still count as 0 in
    // them.
    isBibleLocked_ = false;
    Apply(Attack);
    Apply(StatType::Hp);
}

void TotalStatController::Init() { engine::Log::Info("===> Init"); }

bool TotalStatController::IsCritical() const {
    // The probability is in per mille, so 250 hits on about a quarter of the rolls and 0 on none.
    return engine::Random::Shared().Range(0, 1000) < stats_.at(CriticalProbability);
}

BigInteger TotalStatController::GetAttack(bool isCritical, bool isBoss, std::int32_t buff) const {
    const std::int64_t n = stats_.at(NormalAttackBonus), b = std::int64_t{buff} + 1000;
    // The number passed must equal the count of per mille factors in the list, here four; a wrong
    // one shifts the damage by a factor of 1000.
    if (isCritical && isBoss) return Damage(attack_, {n, stats_.at(CriticalAttackBonus), stats_.at(BossAttackBonus), b}, 4, false);
    // Attack 800 with a neutral normal bonus, a critical bonus of 1500 and a buff of 200 gives 800
    // x 1.5 x 1.2 = 1440.
    if (isCritical) return Damage(attack_, {n, stats_.at(CriticalAttackBonus), b}, 3, false);
    if (isBoss) return Damage(attack_, {n, stats_.at(BossAttackBonus), b}, 3, false);
    return Damage(attack_, {n, b}, 2, false);
}

BigInteger TotalStatController::GetDashAttack(bool isCritical, bool isBoss, std::int32_t buff) const {
    const std::int64_t n = stats_.at(NormalAttackBonus), d = stats_.at(DashAttackBonus), b = std::int64_t{buff} + 1000;
    const std::int64_t c = stats_.at(CriticalAttackBonus), boss = stats_.at(BossAttackBonus);
    // Five factors but a count of 4, since the dash bonus is divided out by the last argument.
    // Attack 800 with a dash bonus of 150 and the rest neutral gives 1200.
    if (isCritical && isBoss) return Damage(attack_, {n, c, boss, d, b}, 4, true);
    if (isCritical) return Damage(attack_, {n, c, d, b}, 3, true);
    if (isBoss) return Damage(attack_, {n, boss, d, b}, 3, true);
    return Damage(attack_, {n, d, b}, 2, true);
}

BigInteger TotalStatController::GetSkillAttack(bool isCritical, std::int32_t percent, std::int32_t buff) const {
    const std::int64_t s = stats_.at(SkillAttackBonus), b = std::int64_t{buff} + 1000;
    if (isCritical) return Damage(attack_, {percent, s, stats_.at(CriticalAttackBonus), b}, 4, false);
    // The percent has no neutral base added, so 2500 means 2.5 times: attack 800 becomes 2000 with
    // the rest neutral. The normal and boss bonuses play no part in skill damage.
    return Damage(attack_, {percent, s, b}, 3, false);
}

void TotalStatController::SetMoveSpeed() {
    const auto bonus = static_cast<float>(stats_.at(MoveSpeedBonus));
    // The bonus is neutral at 100, so 0.01 turns 120 into a factor of 1.2 for walking and dashing
    // alike.
    moveSpeed_ = PlayValue(Data::PlayType::DefaultMoveSpeed) * bonus * 0.01f;
    dashSpeed_ = PlayValue(Data::PlayType::DefaultDashSpeed) * bonus * 0.01f;
}

void TotalStatController::SetAttackSpeed() {
    AttackSpeed.SetValue(PlayValue(Data::PlayType::DefaultAttackSpeed) *
                         static_cast<float>(stats_.at(AttackSpeedBonus)) * 0.01f);
}

// The time scale belongs to the engine, not to this instance, so it stays as set when the instance
// goes.
void TotalStatController::SetHunterSpeed(float speed) { engine::Time::SetTimeScale(speed); }

}  // namespace Controller
