/*
 * Binds the relic columns and requires ids that run on from 1. The lists in DbRelicLevel and
 * DbRelicGrowthProbability depend on this: relic 3 is read at index 2, and the number of relics is
 * the length their lists must have.
 */
#include "data/DbRelic.h"

#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbRelic>& DbRelic::Binding() {
    // Created on first use; later calls return the same object.
    static const platform::nrbf::RowBinding<DbRelic> binding{"DbRelic",
                                                             "Relic",
                                                             {{"Id", &DbRelic::Id},
                                                              {"Grade", &DbRelic::Grade},
                                                              {"NameId", &DbRelic::NameId},
                                                              {"StatType", &DbRelic::StatType},
                                                              {"Resource", &DbRelic::Resource}}};
    return binding;
}

// The relic lists are indexed by id - 1.
std::vector<RowProblem> DbRelic::CheckRows(const RowList<DbRelic>& rows) { return ConsecutiveIds(rows, 1); }

DesignTable DbRelicEntry() {
    return RuledTable<DbRelic>();
}

}  // namespace Data
