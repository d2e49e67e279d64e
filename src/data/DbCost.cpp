#include "data/DbCost.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbCost>& DbCost::Binding() {
    static const platform::nrbf::RowBinding<DbCost> binding{
        "DbCost", "Cost", {{"Id", &DbCost::Id}, {"Cost", &DbCost::Cost}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbCost> registration;
}  // namespace

}  // namespace Data
