#pragma once

#include <cstdint>

#include "core/Seam.h"
#include "data/Enums.h"
#include "platform/bigint/BigInteger.h"

namespace Data {
class IDbStage;
}

namespace Fight {

// What the units on the field ask of the stage and play rules.
class IUnitRules {
public:
    virtual ~IUnitRules() = default;
    // The stage row being played (the field's StageMeta); a design row, never null while a run is on.
    virtual const Data::IDbStage* StageRow() const = 0;
    // A final stat of the hero (the monster debuffs).
    virtual std::int64_t HeroStat(Data::StatType type) const = 0;
    // The book unit's HP for its level, raised by the pets' bonus.
    virtual platform::BigInteger BibleHp() const = 0;
    // The HUD's red bar.
    virtual void SetRedProgress(const platform::BigInteger& hp) = 0;
    // The kill reached the rules: quests, rewards, goals.
    virtual void KillMonster(Data::FieldType field, int stage) = 0;
    // The training dummy's damage total.
    virtual void ResetTrainingDamage() = 0;
    virtual void AddTrainingDamage(const platform::BigInteger& damage) = 0;
};

Utils::Seam<IUnitRules>& UnitRules();
// The stage row being played; throws when there is none.
const Data::IDbStage& CurrentStage();

}  // namespace Fight
