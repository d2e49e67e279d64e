/*
 * Binds the owned stats, a grid with growth levels as rows and OwnIdx as column.
 */
#include "data/DbNecklaceOwnStat.h"

#include "data/DbNecklace.h"
#include "data/DbNecklaceRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbNecklaceOwnStat>& DbNecklaceOwnStat::Binding() {
    static const platform::nrbf::RowBinding<DbNecklaceOwnStat> binding{
        "DbNecklaceOwnStat", "NecklaceOwnStat", {{"Id", &DbNecklaceOwnStat::Id}, {"Stats", &DbNecklaceOwnStat::Stats}}};
    return binding;
}

// The rows needed depend on DbNecklaceAwakening: raising its highest cap from 100 to 120 asks for
// levels 101 to 120 here.
std::vector<std::string> DbNecklaceOwnStat::CheckLinks() { return NecklaceStatGaps<DbNecklaceOwnStat>(&DbNecklace::OwnIdx, "OwnIdx"); }

DesignTable DbNecklaceOwnStatEntry() {
    return RuledTable<DbNecklaceOwnStat>();
}

}  // namespace Data
