#include "data/DbNecklaceEquipStat.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbNecklaceEquipStat>& DbNecklaceEquipStat::Binding() {
    static const platform::nrbf::RowBinding<DbNecklaceEquipStat> binding{
        "DbNecklaceEquipStat", "NecklaceEquipStat", {{"Id", &DbNecklaceEquipStat::Id}, {"Stats", &DbNecklaceEquipStat::Stats}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbNecklaceEquipStat> registration;
}  // namespace

}  // namespace Data
