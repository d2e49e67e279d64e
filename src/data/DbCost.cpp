/*
 * Maps each price and its CostType key to their columns and registers the table through
 * EveryMemberTable.
 */
#include "data/DbCost.h"

#include "data/RowRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbCost>& DbCost::Binding() {
    static const platform::nrbf::RowBinding<DbCost> binding{
        "DbCost", "Cost", {{"Id", &DbCost::Id}, {"Cost", &DbCost::Cost}}};
    return binding;
}

DesignTable DbCostEntry() {
    return EveryMemberTable<DbCost>();
}

}  // namespace Data
