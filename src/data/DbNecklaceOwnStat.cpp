#include "data/DbNecklaceOwnStat.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbNecklaceOwnStat>& DbNecklaceOwnStat::Binding() {
    static const platform::nrbf::RowBinding<DbNecklaceOwnStat> binding{
        "DbNecklaceOwnStat", "NecklaceOwnStat", {{"Id", &DbNecklaceOwnStat::Id}, {"Stats", &DbNecklaceOwnStat::Stats}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbNecklaceOwnStat> registration;
}  // namespace

}  // namespace Data
