#pragma once

#include <cstdint>

#include "data/DbModel.h"
#include "data/RowRules.h"
#include "platform/bigint/BigInteger.h"

namespace Data {

// The companion book unit at each of its levels, from 0.
class DbBibleLevel : public DbModel<DbBibleLevel> {
public:
    std::int64_t Attack = 0;
    std::int64_t Hp = 0;  // raised by the equipped pets' BibleHpBonus, as a percent
    platform::BigInteger SpendCount;  // the pet growth stones reaching the level costs

    static std::vector<RowProblem> CheckRows(const RowList<DbBibleLevel>& rows);
    static const platform::nrbf::RowBinding<DbBibleLevel>& Binding();
};

}  // namespace Data
