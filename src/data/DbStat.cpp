#include "data/DbStat.h"

#include "data/TableChecks.h"

namespace Data {

const platform::nrbf::RowBinding<DbStat>& DbStat::Binding() {
    static const platform::nrbf::RowBinding<DbStat> binding{"DbStat",
                                                            "Stat",
                                                            {{"Id", &DbStat::Id},
                                                             {"NameId", &DbStat::NameId},
                                                             {"StaticNameId", &DbStat::StaticNameId},
                                                             {"ShowMultiply", &DbStat::ShowMultiply},
                                                             {"IsPercent", &DbStat::IsPercent}}};
    return binding;
}

namespace {
const DesignTableRegistration<DbStat> registration;
}  // namespace

}  // namespace Data
