/*
 * Binds the four columns of the lock table and builds its entry with EveryMemberTable, the rows
 * being keyed by the LockType enum.
 */
#include "data/DbLock.h"

#include "data/RowRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbLock>& DbLock::Binding() {
    static const platform::nrbf::RowBinding<DbLock> binding{
        "DbLock",
        "Lock",
        {{"Id", &DbLock::Id}, {"Condition", &DbLock::Condition}, {"Goal", &DbLock::Goal}, {"NameId", &DbLock::NameId}}};
    return binding;
}

DesignTable DbLockEntry() {
    return EveryMemberTable<DbLock>();
}

}  // namespace Data
