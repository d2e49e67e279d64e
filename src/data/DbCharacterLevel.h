#pragma once

#include <cstdint>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"
#include "platform/bigint/BigInteger.h"

namespace Data {

// The hero's experience curve: row L describes reaching hero level L.
class DbCharacterLevel : public DbModel<DbCharacterLevel> {
public:
    platform::BigInteger NeedExp;  // from level L - 1 to L
    CurrencyType Reward{};         // paid on reaching L
    std::int32_t RewardCount = 0;

    // A new player is level 1 and levels one at a time.
    static std::vector<RowProblem> CheckRows(const RowList<DbCharacterLevel>& rows) { return ConsecutiveIds(rows, 1); }
    static const platform::nrbf::RowBinding<DbCharacterLevel>& Binding();
};

}  // namespace Data
