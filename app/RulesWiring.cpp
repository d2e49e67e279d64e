#include "RulesWiring.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <vector>

#include "core/EnumNames.h"
#include "core/StringMaker.h"
#include "data/DbLevelPoint.h"
#include "data/IDbCharacterStat.h"
#include "data/DbLock.h"
#include "data/DbSelector.h"
#include "data/DbStat.h"
#include "engine/Log.h"
#include "rules/DesignRow.h"
#include "rules/StatRules.h"
#include "rules/TotalStatController.h"
#include "userdata/DbUserAbility.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserLevelPoint.h"
#include "userdata/DbUserStat.h"
#include "userdata/LiveRow.h"
#include "userdata/ProfileHooks.h"
#include "userdata/RulesHooks.h"
#include "userdata/WalletHooks.h"

namespace Game {
namespace {

using Controller::TotalStatController;
using Data::StatType;
using enum Data::StatType;
using Level = Data::DbField<std::int32_t>;

// Until StatController and LevelPointController land: the value of each bought level, read from
// the user rows and the level tables.
class BoughtStatsFromRows final : public Controller::IBoughtStats {
public:
    std::int64_t GoldStatValue(StatType type) const override {
        const auto level = kGold.find(type);
        if (level == kGold.end()) return 0;
        const auto& row = Data::LiveRow<Data::DbUserStat>("DbUserStat");
        const std::int32_t at = (row.*level->second).Value();
        const Data::IDbCharacterStat* stat = Data::DbSelector::GetCharacterStat(type, at);
        if (!stat) {
            throw Controller::MissingDesignRowException(Utils::EnumToString(type) + " level table has no row " +
                                                        std::to_string(at));
        }
        return stat->GetValue();
    }

    // Level x the row's value per level; a stat never levelled needs no row (the table has
    // rows only for the stats offered so far).
    std::int64_t LevelPointValue(StatType type) const override {
        const auto level = kLevelPoint.find(type);
        if (level == kLevelPoint.end()) return 0;
        const auto& row = Data::LiveRow<Data::DbUserLevelPoint>("DbUserLevelPoint");
        const std::int32_t at = (row.*level->second).Value();
        return at == 0 ? 0 : std::int64_t{at} * Controller::DesignRow<Data::DbLevelPoint>(type).Value;
    }

private:
    using StatRow = Data::DbUserStat;
    using PointRow = Data::DbUserLevelPoint;
    static inline const std::map<StatType, Level StatRow::*> kGold{
        {Attack, &StatRow::AttackLevel},
        {Hp, &StatRow::HpLevel},
        {CriticalProbability, &StatRow::CriticalProbabilityLevel},
        {CriticalAttackBonus, &StatRow::CriticalAttackBonusLevel},
        {AttackBonus, &StatRow::AttackBonusLevel},
        {HpBonus, &StatRow::HpBonusLevel},
        {BossAttackBonus, &StatRow::BossAttackBonusLevel},
    };
    static inline const std::map<StatType, Level PointRow::*> kLevelPoint{
        {Attack, &PointRow::AttackLevel},
        {Hp, &PointRow::HpLevel},
        {CriticalProbability, &PointRow::CriticalProbabilityLevel},
        {CriticalAttackBonus, &PointRow::CriticalAttackBonusLevel},
        {StageExpEarn, &PointRow::ExpBonusRateLevel},
        {StageGoldEarn, &PointRow::GoldBonusRateLevel},
        {DashAttackBonus, &PointRow::DashAttackBonusLevel},
        {DebuffMonsterAttack, &PointRow::DebuffMonsterAttackLevel},
        {DebuffMonsterHp, &PointRow::DebuffMonsterHpLevel},
        {WisdomAttackBonus, &PointRow::WisdomAttackBonusLevel},
        {WisdomHpBonus, &PointRow::WisdomHpBonusLevel},
        {SoulAttackBonus, &PointRow::SoulAttackBonusLevel},
        {SoulHpBonus, &PointRow::SoulHpBonusLevel},
    };
};

// Until LevelController lands: the locks whose condition is a field of the level row.
class LevelRowLocks final : public Controller::IFeatureLocks {
public:
    bool CheckIsLocked(Data::LockType lock) const override {
        const Data::DbLock& row = Controller::DesignRow<Data::DbLock>(lock);
        return Field(row).Value() < row.Goal;
    }

    std::vector<Utils::WatchedField> GetUpdatedFieldForLock(Data::LockType lock) const override {
        return {&Field(Controller::DesignRow<Data::DbLock>(lock))};
    }

private:
    static Level& Field(const Data::DbLock& row) {
        auto& level = Data::LiveRow<Data::DbUserLevel>("DbUserLevel");
        switch (row.Condition) {
            case Data::LockConditionType::Stage: return level.MaxStage;
            case Data::LockConditionType::Promotion: return level.Promotion;
            case Data::LockConditionType::BibleLevel: return level.BibleLevel;
            default:
                throw std::logic_error("The lock condition " + Utils::EnumToString(row.Condition) +
                                       " needs LevelController, which is not built");
        }
    }
};

// Until AbilityController lands: the preset in use and its runes, from the ability rows.
class AbilityRows final : public Controller::IAbilityPresets {
public:
    std::int32_t CurrentPreset() const override {
        std::int32_t preset = 0;
        for (std::int32_t p = 0; p < Data::DbUserAbility::kPresets; ++p) {
            const Data::DbUserAbility* first = Data::DbUserAbility::Get(p * Data::DbUserAbility::kSlotsPerPreset);
            if (first && first->IsUsing.Value()) preset = p;
        }
        return preset;
    }

    std::int32_t RuneLevel(StatType rune) const override {
        const std::int32_t first = CurrentPreset() * Data::DbUserAbility::kSlotsPerPreset;
        std::int32_t level = 0;
        for (std::int32_t id = first; id < first + Data::DbUserAbility::kSlotsPerPreset; ++id) {
            const Data::DbUserAbility* slot = Data::DbUserAbility::Get(id);
            if (slot && slot->Rune == rune) ++level;
        }
        return level;
    }
};

// Until the HUD's power toast exists: the rise goes to the log.
class PowerToastLine final : public Controller::IPowerToast {
public:
    void Set(const platform::BigInteger& power, const platform::BigInteger& rise) override {
        engine::Log::Info("Power ", power.ToString(), " (+", rise.ToString(), ")");
    }
};

BoughtStatsFromRows g_boughtStats;
LevelRowLocks g_locks;
AbilityRows g_abilities;
PowerToastLine g_powerToast;

StatFormat FormatOf(StatType type) {
    const Data::DbStat& row = Controller::DesignRow<Data::DbStat>(type);
    return {row.NameId, row.ShowMultiply};
}

}  // namespace

void WireRules() {
    Controller::StatRules::Installed() = {&g_boughtStats, &g_locks, &g_abilities, &g_powerToast};
    Data::Rules().totalStatApply = [](StatType type) { TotalStatController::I().Apply(type); };
    Data::WalletRules().totalStatDisapply = [](StatType type) { TotalStatController::I().Disapply(type); };
    Data::ProfileHooks& profile = Data::ProfileSources();
    profile.combatPower = [] { return TotalStatController::Power.Value(); };
    profile.attack = [] { return TotalStatController::I().GetAttack(false, false, 0); };
    profile.hp = [] { return TotalStatController::I().Hp(); };
    StringMaker::SetStatSource(FormatOf);
}

}  // namespace Game
