#pragma once

#include <cstdint>

#include "data/DbModel.h"

namespace Data {

// The unlock condition of each feature lock: locked while the compared value is below Goal.
class DbLock : public DbModel<DbLock, LockType> {
public:
    LockConditionType Condition{};
    std::int32_t Goal = 0;
    std::int32_t NameId = 0;  // text id of the notice shown when the feature unlocks

    static const platform::nrbf::RowBinding<DbLock>& Binding();
};

}  // namespace Data
