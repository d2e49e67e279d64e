#pragma once

// The per-level curves of the seven gold-bought stats, one row per stat level. Attack, health and
// the two critical stats start at level 1; the three bonus stats start at level 0, so their curves
// carry a row 0 and their highest level is one below the row count.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/DbModel.h"
#include "data/IDbCharacterStat.h"
#include "data/RowRules.h"
#include "platform/bigint/BigInteger.h"

namespace Data {

template <class T, std::int32_t FirstLevel>
class StatLevelCurve : public DbModel<T>, public IDbCharacterStat {
public:
    std::int64_t Value = 0;           // the stat at this level
    platform::BigInteger SpendCount;  // gold to buy this level

    std::int64_t GetValue() const override { return Value; }
    platform::BigInteger GetSpendCount() const override { return SpendCount; }
    std::int32_t GetMaxLevel() const override { return MaxLevel(); }

    static std::int32_t MaxLevel() { return T::Count() - (FirstLevel == 0 ? 1 : 0); }

    static std::vector<RowProblem> CheckRows(const RowList<T>& rows) { return ConsecutiveIds(rows, FirstLevel); }

    static platform::nrbf::RowBinding<T> MakeBinding(std::string className, std::string assetName) {
        return {std::move(className),
                std::move(assetName),
                {{"Id", &T::Id}, {"Value", &T::Value}, {"SpendCount", &T::SpendCount}}};
    }
};

class DbAttackLevel : public StatLevelCurve<DbAttackLevel, 1> {
public:
    static const platform::nrbf::RowBinding<DbAttackLevel>& Binding();
};

class DbHpLevel : public StatLevelCurve<DbHpLevel, 1> {
public:
    static const platform::nrbf::RowBinding<DbHpLevel>& Binding();
};

class DbCriticalProbabilityLevel : public StatLevelCurve<DbCriticalProbabilityLevel, 1> {
public:
    static const platform::nrbf::RowBinding<DbCriticalProbabilityLevel>& Binding();
};

class DbCriticalAttackBonusLevel : public StatLevelCurve<DbCriticalAttackBonusLevel, 1> {
public:
    static const platform::nrbf::RowBinding<DbCriticalAttackBonusLevel>& Binding();
};

class DbBossAttackBonusLevel : public StatLevelCurve<DbBossAttackBonusLevel, 0> {
public:
    static const platform::nrbf::RowBinding<DbBossAttackBonusLevel>& Binding();
};

class DbAttackBonusLevel : public StatLevelCurve<DbAttackBonusLevel, 0> {
public:
    static const platform::nrbf::RowBinding<DbAttackBonusLevel>& Binding();
};

class DbHpBonusLevel : public StatLevelCurve<DbHpBonusLevel, 0> {
public:
    static const platform::nrbf::RowBinding<DbHpBonusLevel>& Binding();
};

}  // namespace Data
