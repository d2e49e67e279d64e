/*
 * Binds the Stat asset's columns to DbStat, whose rows are keyed by StatType, and enters it
 * through EveryMemberTable. Unlike the classes entered through RuledTable, DbStat declares no
 * CheckRows of its own.
 */
#include "data/DbStat.h"

#include "data/RowRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbStat>& DbStat::Binding() {
    // Made once, on the first call; later calls return a reference to the same object.
    static const platform::nrbf::RowBinding<DbStat> binding{"DbStat",
                                                            "Stat",
                                                            {{"Id", &DbStat::Id},
                                                             {"NameId", &DbStat::NameId},
                                                             {"StaticNameId", &DbStat::StaticNameId},
                                                             {"ShowMultiply", &DbStat::ShowMultiply},
                                                             {"IsPercent", &DbStat::IsPercent}}};
    return binding;
}

DesignTable DbStatEntry() {
    return EveryMemberTable<DbStat>();
}

}  // namespace Data
